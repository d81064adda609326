/*
 * Chooses a tile's pictures from the field's current style and changes them as the tile is tapped,
 * missed, scored or closed. Init resets what an earlier use left and ends in OnBgChaned, which
 * dresses the body and trimmings and runs again whenever GameLogic announces a new background.
 * ShowTapped and StartFlash put on a temporary look that OnBgChaned must not overwrite, so it
 * holds back for a tapped tap and while flashing_ is set. Opacity goes through one canvas group,
 * which the blink and the final fade both drive.
 */
#include "play/tile/tile_look.h"

#include "core/const.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "play/turning/change_mesh_image.h"
#include "resources/resource_manager.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline play {
namespace {

constexpr std::string_view kAtlas = "PlayingSprite";
constexpr std::string_view kGreenScreen = "img_toufang";
// The one head that comes in two parts.
constexpr std::string_view kChristmasHead = "img_sdlr";

// A tapped tile stays at 0.5 while the end effect pops, then drops to 0.2.
constexpr float kTappedAlpha = 0.5f, kFinishedAlpha = 0.2f;
constexpr float kPopFrom = 0.8f, kPopSeconds = 0.08f;
constexpr float kScoreSeconds = 0.8f;

// White stands in both for a missing style and for a colour that does not parse.
Color EndColor(const BlockData* block) {
  return block ? Color::Parse(block->ClickEndColor).value_or(kWhite) : kWhite;
}

// "straight,turning"
std::string_view FlagName(const BlockData& block, bool turning) {
  if (block.BlockFlag2Res.empty()) return {};
  // For "a,b" a turning tile gets "b" and a straight one "a". Without a comma, find gives npos and
  // both get the whole name. The result is a view into the block's own text.
  const std::string_view names = block.BlockFlag1Res;
  const std::size_t comma = names.find(',');
  return turning && comma != names.npos ? names.substr(comma + 1) : names.substr(0, comma);
}

}  // namespace

const BlockData* CurrentBlock() {
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  return style ? BlockDataManager::Instance().GetItem(style->BlockId) : nullptr;
}

SpritePtr TileSprite(std::string_view name) {
  return name.empty() ? nullptr : SpriteMgr::Instance().GetSprite(kAtlas, name);
}

// The native size comes from the sprite, so the sprite must be set first. A hidden image keeps its
// old one.
void ShowPicture(Image& image, std::string_view name) {
  image.SetActive(!name.empty());
  if (name.empty()) return;
  image.SetSprite(TileSprite(name));
  image.SetNativeSize();
}

LANEFALL_COMPONENT(TileLook);

void TileLook::Configure(Fields& fields) {
  TilePart::Configure(fields);
  fields.Read("fadeSpeed", fadeSpeed_);
  const Node& node = GetNode();
  itemImageGroup_ = node.Get<CanvasGroup>("Picture");
  itemImage_ = node.Get<Image>("ItemImage");
  changeImage_ = node.Get<ChangeMeshImage>("ChangeImage");
  glow_ = node.Get<ChangeMeshImage>("Glow");
  redTweenImage_ = node.Get<Image>("RedTweenImage");
  endEffect_ = node.Get<Image>("EndEffect");
  midRes_ = node.Get<Image>("MidRes");
  headRes_ = node.Get<Image>("HeadRes");
  headRes2_ = node.Get<Image>("HeadRes2");
  headflag_ = node.Get<Image>("HeadFlag");
  tailflag_ = node.Get<Image>("TailFlag");
  headAni_ = node.Get("HeadAni");
  debugLine_ = node.Get("DebugLine");
  scoreText_ = node.Get<Text>("ScoreText");
}

void TileLook::OnEnable() { GameLogic::Instance().OnBgChaned.Bind(this, &TileLook::OnBgChaned); }

// A pop left running would end in SetImageAlpha and dim a tile that has been set up anew, and a
// flashing_ left true would keep OnBgChaned from dressing it.
void TileLook::OnDisable() {
  flashing_ = false;
  for (const Tween& tween : {blink_, pop_, scoreFade_}) tween.Kill();
}

void TileLook::Init() {
  const PathItem& tile = Tile();
  itemImage_->SetActive(!tile.IsTurning());
  changeImage_->SetActive(tile.IsTurning());
  FitShape();
  glow_->SetActive(true);
  // Also brings the group back to full opacity after an earlier fade or blink.
  SetItemColor(kWhite);

  for (Image* passing : {endEffect_.Get(), redTweenImage_.Get()}) passing->SetActive(false);
  headAni_->DestroyChildren();
  scoreText_->SetActive(false);
  scoreText_->GetNode().SetX(TopOffset());
  debugLine_->SetActive(RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kShowPathItemDebugLine) == 1);
  OnBgChaned();
}

void TileLook::FitShape() {
  const PathItem& tile = Tile();
  if (tile.IsTurning()) changeImage_->Init(tile.Path());
  glow_->Init(tile.Path());
  debugLine_->SetY(tile.Height() * ConfigValue(ConfigEntry::kAutoPlayPressPoint));
}

// The last road entry is the tile's top, its offset counted in tile widths: 1 at a width of 200
// gives 200. The road list must not be empty.
float TileLook::TopOffset() const { return Tile().Path().RoadList().back().leftOffset * Tile().Width(); }

void TileLook::OnBgChaned() {
  const BlockData* block = CurrentBlock();
  const bool tapped = !Tile().IsHold() && !Tile().Untouched();
  // Only taps keep their look once touched; a hold that is being pressed still changes with the
  // background.
  if (!block || !Tile().itemData || !IsActiveAndEnabled() || flashing_ || tapped) return;
  DressBody(*block);
  DressTrimmings(*block);
}

void TileLook::DressBody(const BlockData& block) {
  const PathItem& tile = Tile();
  // Turning is tested first, so a turning hold takes SlideRes and not PressRes.
  const std::string_view name = tile.IsTurning() ? block.SlideRes
                                : tile.IsHold()  ? block.PressRes
                                                 : block.ClickRes;
  const bool green = RecordDataMgr::Instance().showGreenItem;
  const SpritePtr sprite = TileSprite(green ? kGreenScreen : name);
  itemImage_->SetSprite(sprite);
  changeImage_->SetSprite(sprite);
  glow_->SetSprite(green ? nullptr : sprite);

  // The animation picture wins over the click mask when the style names one. A click colour that
  // does not parse leaves the effect's previous colour.
  const bool animated = !block.AniRes.empty() && block.AniRes != Const::ZeroStr;
  endEffect_->SetSprite(TileSprite(animated ? block.AniRes : block.ClickMaskRes));
  if (const auto color = Color::Parse(block.ClickEffectColor)) endEffect_->SetColor(*color);
}

void TileLook::DressTrimmings(const BlockData& block) {
  const bool tap = !Tile().IsHold();
  ShowPicture(*midRes_, tap ? block.MidRes : std::string_view());
  ShowPicture(*headRes_, tap ? block.HeadRes : std::string_view());
  ShowPicture(*headRes2_, tap && block.HeadRes == kChristmasHead ? kChristmasHead : std::string_view());
  headRes_->GetNode().SetY(block.HeadOffset);

  const std::string_view flag = FlagName(block, Tile().IsTurning());
  ShowPicture(*headflag_, flag);
  ShowPicture(*tailflag_, flag);
  headflag_->GetNode().SetX(TopOffset());
}

void TileLook::SetItemColor(Color color) {
  // The parts stay opaque and only the group carries the alpha. A part under the group would
  // otherwise fade twice, 0.5 by 0.5 giving 0.25.
  const Color tint = color.WithAlpha(1);
  for (Graphic* part : std::initializer_list<Graphic*>{itemImage_.Get(), changeImage_.Get(), glow_.Get(),
                                                       headflag_.Get(), tailflag_.Get()}) {
    part->SetColor(tint);
  }
  itemImageGroup_->SetAlpha(color.a);
}

// TileJudge sets pressState before calling this, so a background change from here on no longer
// redresses a tap. Names that the style leaves empty keep the picture already shown.
void TileLook::ShowTapped() {
  const BlockData* block = CurrentBlock();
  SetItemColor(EndColor(block).WithAlpha(kTappedAlpha));
  glow_->SetActive(false);
  if (block) {
    if (!block->ClickEffectRes.empty()) itemImage_->SetSprite(TileSprite(block->ClickEffectRes));
    if (!block->HeadFinishRes.empty()) ShowPicture(*headRes_, block->HeadFinishRes);
    if (!block->HeadAni.empty()) PlayHeadAnimation(block->HeadAni);
  }

  endEffect_->SetActive(endEffect_->GetSprite() != nullptr);
  endEffect_->GetNode().SetScale(kPopFrom);
  // Runs even when there is no effect sprite to show, because its completion is what dims the tile
  // to its finished opacity.
  pop_ = TweenScale(endEffect_->GetNode(), 1, kPopSeconds)
             .SetEase(Ease::Linear)
             .OnComplete(this, &TileLook::SetImageAlpha);
}

void TileLook::PlayHeadAnimation(std::string_view name) {
  if (const auto source = ResourceManager::Instance().Load<TemplatePtr>(ResType::animator, name)) {
    Instantiate(source, headAni_.Get());
  }
}

void TileLook::SetImageAlpha() {
  itemImageGroup_->SetAlpha(kFinishedAlpha);
  glow_->SetActive(false);
}

void TileLook::ShowClosed() {
  SetItemColor(EndColor(CurrentBlock()));
  // Must follow SetItemColor, which has just set the group's alpha from the end colour.
  SetImageAlpha();
  headAni_->DestroyChildren();
}

void TileLook::ShowScore(std::string_view text) {
  scoreText_->SetActive(true);
  scoreText_->SetText(text);
  scoreText_->SetAlpha(1);
  scoreFade_ = TweenFade(*scoreText_, 0, kScoreSeconds).SetEase(Ease::Linear);
}

// A straight tile swaps its picture for the red image, while a turning one keeps its mesh and
// borrows the red sprite. The blink loops until StopFlash or OnDisable kills it.
void TileLook::StartFlash() {
  flashing_ = true;
  redTweenImage_->SetActive(!Tile().IsTurning());
  itemImage_->SetActive(false);
  changeImage_->SetSprite(redTweenImage_->GetSprite());
  glow_->SetSprite(redTweenImage_->GetSprite());
  SetItemColor(redTweenImage_->GetColor());
  blink_ = TweenFade(*itemImageGroup_, 0, fadeSpeed_).SetEase(Ease::InQuad).SetLoops(kForever);
}

void TileLook::StopFlash() {
  flashing_ = false;
  blink_.Kill();
  redTweenImage_->SetActive(false);
  itemImage_->SetActive(!Tile().IsTurning());
  // The killed blink leaves the alpha wherever it was, so it is restored here. OnBgChaned then
  // puts back the style's sprites, which it would refuse to do were flashing_ still set.
  SetItemColor(kWhite);
  OnBgChaned();
}

}  // namespace lanefall::inline play
