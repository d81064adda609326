/*
 * Turns the progress of a press into what the player sees on a hold: a growing strip, a filling
 * curve or a moving pusher. `Begin` sets the head and shows the matching picture, `Advance` raises
 * it on each step of the fall, and both draw through `ShowHead`. `Init` has to come first on each
 * use of the tile, since it clears the last press and readies the path and material that the later
 * steps read. A change of style comes in through `OnBgChaned`, which keeps the head.
 */
#include "play/tile/hold_fill.h"

#include "core/constant_data.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/mask.h"
#include "play/round/game_logic.h"
#include "play/tile/hold_effects.h"
#include "play/tile/path_item.h"
#include "play/tile/skin_offsets.h"
#include "play/tile/tile_look.h"
#include "play/turning/change_mesh_image.h"
#include "resources/resource_manager.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

// The turning fill's shader, and its properties.
constexpr std::string_view kFillShader = "UI/Ostrel";
constexpr std::string_view kProcess = "_Process", kLength = "_Length", kFrontTexture = "_SecondTex";

// The push mask cuts only from below: on its other sides it leaves room for every turn and the glow.
constexpr float kMaskRoom = 1200;

}  // namespace

LANEFALL_COMPONENT(HoldFill);

void HoldFill::Configure(Fields& fields) {
  TilePart::Configure(fields);
  fields.Read("straightFill", straightFill_);
  fields.Read("turningFill", turningFill_);
  fields.Read("pushImage", pushImage_);
  fields.Read("pushMask", pushMask_);
  fields.Read("body", body_);
  fields.Read("effects", effects_);
}

void HoldFill::OnEnable() { GameLogic::Instance().OnBgChaned.Bind(this, &HoldFill::OnBgChaned); }

// The node must already have its size and the tile its path. `OnBgChaned` comes last because it
// writes into the turning material and places the pusher according to `begun_`.
void HoldFill::Init() {
  head_ = 0;
  begun_ = false;
  Hide();
  pushMask_->SetEnabled(false);
  WearDownTo(0);
  if (Tile().IsTurning()) {
    if (!turningFill_->GetMaterial()) turningFill_->SetMaterial(Material::Create(kFillShader));
    turningFill_->Init(Tile().Path());
  }
  OnBgChaned();
}

// Scales the head with the tile, so the same share stays held: a head of 200 on a tile of 800,
// stretched by 1.5, becomes 300 of 1200. The tile is resized before this call. `WearDownTo(0)`
// fits the body to the new size for every kind of hold, and `ShowHead` then cuts a pushed one
// again.
void HoldFill::Stretch(float ratio) {
  head_ *= ratio;
  WearDownTo(0);
  if (Tile().IsTurning()) turningFill_->Init(Tile().Path());
  OnBgChaned();
  if (begun_) ShowHead();
}

void HoldFill::OnBgChaned() {
  const BlockData* block = CurrentBlock();
  if (!block || !IsActiveAndEnabled()) return;
  const PathItem& tile = Tile();
  ShowPicture(*pushImage_, tile.IsHold() ? block->PushRes : std::string_view());
  // Until the press, the pusher rests half its own height above the bottom. From then on
  // `ShowHead` places it, and a change of style must not send it back.
  if (!begun_) pushImage_->GetNode().SetAnchoredPosition({0, pushImage_->GetNode().Size().y / 2});
  if (!tile.IsHold() || block->PressTouchRes.empty()) return;

  if (!tile.IsTurning()) return straightFill_->SetSprite(TileSprite(block->PressTouchRes));
  // The name is kept so that the texture is loaded again only when the style names another.
  if (frontName_ != block->SlideTouchRes) {
    frontName_ = block->SlideTouchRes;
    front_ = ResourceManager::Instance().Load<TexturePtr>(ResType::tex, frontName_);
  }
  if (!front_) return;
  // Keeps the picture's proportions at the tile's width: 200 by 300 on a tile 100 wide stands 150
  // high, and a tile 900 high then gets a `_Length` of 6.
  frontHeight_ = front_->Height() * tile.Width() / front_->Width();
  Material& material = *turningFill_->GetMaterial();
  material.SetTexture(kFrontTexture, front_);
  material.SetFloat(kLength, tile.Height() / frontHeight_);
  material.SetFloat(kProcess, head_ / tile.Height());
}

bool HoldFill::IsPushed() const { return Tile().pressType == PathItem::PressType::Push; }

// Turning is tested first, so a turning hold of the push type counts as `Turning` here while
// `IsPushed` is still true for it.
FillKind HoldFill::Kind() const {
  return Tile().IsTurning() ? FillKind::Turning : IsPushed() ? FillKind::Pushed : FillKind::Straight;
}

float HoldFill::Front() const {
  if (Kind() == FillKind::Turning) return frontHeight_;
  return IsPushed() ? pushImage_->GetNode().Size().y : ConfigValue(ConfigEntry::kPressEffectHeight);
}

bool HoldFill::CheckPressIsOver() const {
  const float lead =
      Kind() == FillKind::Turning ? frontHeight_ : ConfigValue(ConfigEntry::kPressEffectHeight);
  return begun_ && head_ >= HoldGoal(Kind(), Tile().Height(), lead);
}

float HoldFill::PressedLength() const {
  if (!begun_) return 0;
  // The setback is meant for the usual canvas height: 23 becomes 34.5 on a canvas 1.5 times as
  // high. With a head of 100, a front of 60 and a setback of 23, the pressed length is 137.
  const float setback =
      CurrentSkinOffsets().effectSetback * UIRoot::GetMainCanvasV2Y() / ConstantData::Height;
  return std::clamp(IsPushed() ? head_ : head_ + Front() - setback, 0.0f, Tile().Height());
}

void HoldFill::Begin(float head) {
  head_ = head;
  // Has to be set before `ShowHead`, as `PressedLength` answers 0 until then and the effects would
  // stand at the bottom.
  begun_ = true;
  straightFill_->SetActive(Kind() == FillKind::Straight && straightFill_->GetSprite());
  turningFill_->SetActive(Kind() == FillKind::Turning && !IsPushed());
  pushMask_->SetEnabled(IsPushed());
  ShowHead();
  effects_->Play(Tile().IsTurning());
}

void HoldFill::Advance(float distance) {
  // Tested before the head moves, so the step that reaches the goal is still drawn and the fill is
  // put away on the next one.
  if (CheckPressIsOver()) {
    Hide();
    Tile().Look().SetImageAlpha();
    return;
  }
  head_ += distance;
  ShowHead();
}

void HoldFill::Release() {
  effects_->Stop();
  if (!CheckPressIsOver()) return;
  Hide();
  Tile().Look().SetImageAlpha();
}

void HoldFill::Hide() {
  straightFill_->SetActive(false);
  turningFill_->SetActive(false);
  effects_->Stop();
}

void HoldFill::ShowHead() {
  const PathItem& tile = Tile();
  const auto onPath = [&](float height) {
    // Off the strip there is no centre offset, and the middle of the lane is used.
    return Vec2(tile.Path().CentreOffset(height).value_or(0), height);
  };
  const float drop = IsPushed() ? CurrentSkinOffsets().pushEffectDrop : 0;
  effects_->GetNode().SetAnchoredPosition(onPath(PressedLength() - drop));

  if (IsPushed()) {
    // Keeps the whole pusher on the tile: 200 high on a tile of 300, its middle stays between 100
    // and 200. On a tile of 150, `half` is 75 and both bounds meet at 75; without the `min` they
    // would cross, which `std::clamp` does not allow.
    const float half = std::min(pushImage_->GetNode().Size().y, tile.Height()) / 2;
    const float pusher = std::clamp(head_, half, tile.Height() - half);
    pushImage_->GetNode().SetAnchoredPosition(onPath(pusher));
    WearDownTo(pusher);
  } else if (tile.IsTurning()) {
    turningFill_->GetMaterial()->SetFloat(kProcess, head_ / tile.Height());
  } else {
    straightFill_->GetNode().SetHeight(std::clamp(head_ + Front(), 0.0f, tile.Height()));
  }
}

void HoldFill::WearDownTo(float height) {
  pushMask_->GetNode().SetOffsets({-kMaskRoom, height}, Vec2(kMaskRoom));
  // The body takes the tile's size, not the mask's, so it is cut off rather than squeezed as the
  // mask's lower edge rises.
  body_->SetSizeDelta(GetNode().Size());
  body_->SetAnchoredPosition({0, -kMaskRoom});
}

}  // namespace lanefall::inline play
