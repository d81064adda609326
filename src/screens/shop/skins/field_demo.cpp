/*
 * Plays a small sample of the game field for a skin: tiles fall, burst as they cross the line at
 * height 0 and return to the top, while the skin's styles take turns. Update moves every tile by
 * the same distance and then ages the style; ShowStyle changes the pictures and restarts that age.
 * While skin_ is null, nothing moves.
 */
#include "screens/shop/skins/field_demo.h"

#include "core/tables/style_data.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline screens {

namespace {

constexpr float kFallSpeed = 620;
// A tile that has fallen this far below the line comes back at the top.
constexpr float kBottom = -1100;
// Added to a tile that leaves the bottom: one at -1110 comes back at 2190. The same jump for all
// tiles keeps their spacing.
constexpr float kPatternLength = 3300;
constexpr float kHitAlpha = 0.25f;
constexpr float kBurstHeight = 120;
constexpr float kBurstSeconds = 1;
constexpr float kStyleSeconds = 5;
constexpr float kBlendSeconds = 0.6f;

}  // namespace

LANEFALL_COMPONENT(FieldDemo);

void FieldDemo::Configure(Fields& fields) {
  fields.Read("background", background_);
  fields.Read("lastBackground", lastBackground_);
  fields.Read("field", field_);
  fields.Read("taps", taps_);
  fields.Read("hold", hold_);
}

void FieldDemo::OnStart() { ShowStyle(0); }

void FieldDemo::Update() {
  if (!skin_) return;
  const float seconds = Shared<Clock>().DeltaTime();
  for (const Ref<Image>& tap : taps_) Fall(*tap, kFallSpeed * seconds);
  Fall(*hold_, kFallSpeed * seconds);

  styleAge_ += seconds;
  if (styleAge_ >= kStyleSeconds) ShowStyle(style_ + 1);
}

void FieldDemo::Fall(Image& tile, float distance) {
  Node& node = tile.GetNode();
  const Vec2 from = node.AnchoredPosition();
  const float to = from.y - distance;
  // True only in the frame that crosses the line, say from 5 to -7, so a tile bursts once per
  // fall.
  if (from.y > 0 && to <= 0) Burst(skin_->ClickEffectId, {from.x, kBurstHeight});

  // The hold tile stays opaque until its whole height has passed: at a height of 400 it is opaque
  // at -300 and faint from -400 on.
  const bool isHeld = &tile == hold_.Get() && to > -node.Size().y;
  tile.SetAlpha(to > 0 || isHeld ? 1 : kHitAlpha);
  node.SetY(to < kBottom ? to + kPatternLength : to);
}

void FieldDemo::Burst(int effectId, Vec2 position) {
  const ClickEffectData* effect = ClickEffectDataManager::Instance().GetItem(effectId);
  const std::string name = effect ? effect->GetClickEffectId() : "";
  // A missing row, an empty name and "0" all mean no burst.
  if (name.empty() || name == "0") return;
  const TemplatePtr source = Shared<TemplateLibrary>().Load("Effect/" + name);
  if (!source) return;

  Node& burst = Instantiate(source, field_.Get());
  burst.SetAnchoredPosition(position);
  DelayedCall(&burst, kBurstSeconds, [&burst] { burst.Destroy(); });
}

void FieldDemo::ShowStyle(std::size_t index) {
  // Reset before the early returns, so a style that cannot be shown is followed by another try
  // after kStyleSeconds and not in the next frame.
  styleAge_ = 0;
  if (!skin_ || skin_->BgId.empty()) return;
  // Wraps round: with 3 styles, index 3 shows style 0 again. Stored before the rows are checked,
  // so a style without rows is passed over next time.
  style_ = index % skin_->BgId.size();
  const ChangeData* style = ChangeDataManager::Instance().GetItem(skin_->BgId[style_]);
  const BlockData* tiles = style ? BlockDataManager::Instance().GetItem(style->BlockId) : nullptr;
  if (!tiles) return;

  // The old picture is handed over before the new one replaces it, then fades out. The first style
  // has none to fade.
  if (background_->GetSprite()) {
    lastBackground_->SetSprite(background_->GetSprite());
    lastBackground_->SetAlpha(1);
    TweenFade(*lastBackground_, 0, kBlendSeconds);
  }
  background_->SetSprite("GameBg/" + style->DefaultBGRes);
  SpriteMgr& sprites = SpriteMgr::Instance();
  for (const Ref<Image>& tap : taps_) tap->SetSprite(sprites.GetSprite("PlayingSprite", tiles->ClickRes));
  hold_->SetSprite(sprites.GetSprite("PlayingSprite", tiles->PressRes));
}

}  // namespace lanefall::inline screens
