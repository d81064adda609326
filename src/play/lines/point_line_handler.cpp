/*
 * Draws what lies along a hold: its line, its points and its dot, with a burst as the press passes
 * a point. Init lays everything out for the tile and then dresses it through OnBgChaned, which
 * GameLogic's event also runs to dress it again in the current style. LateUpdate then follows the
 * press, moving the cut and choosing the point that bursts. The points are kept from one Init to
 * the next, so pointCount_ says how many of them belong to the present tile.
 */
#include "play/lines/point_line_handler.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/util/strings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/particles/particle_system.h"
#include "play/lines/line_geometry.h"
#include "play/lines/line_ui_for_change_image.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_look.h"

namespace lanefall::inline play {
namespace {

// What a style of this `IsLineLoop` draws along a turning hold.
constexpr int kVineLoop = 1;
constexpr std::string_view kVine = "img_meiguiteng2";
// This skin's point effect plays whole, not child by child.
constexpr int kWholeBurstSkin = 4014;

// Takes the next name off a list that '/' parts, and starts over after the last.
std::string_view NextName(std::string_view names, std::size_t& at) {
  // The list "a/b" gives a, b, then a again. An empty list gives an empty name each time and
  // leaves the position at 0.
  const std::size_t end = std::min(names.find('/', at), names.size());
  const std::string_view name = names.substr(at, end - at);
  at = end < names.size() ? end + 1 : 0;
  return name;
}

std::string_view LineName(const BlockData& block, bool turning) {
  // A straight hold whose style loops its line gets no name here, because DressLine shows
  // lineGroup_ for it instead.
  if (!turning) return block.IsLineLoop == 0 ? block.LineEffectRes : std::string_view();
  if (block.IsLineLoop == kVineLoop) return kVine;
  return block.SlideLineEffectRes.empty() ? block.LineEffectRes : block.SlideLineEffectRes;
}

void PlayParticles(const Node& effect) {
  if (auto* particles = effect.GetComponentInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace

LANEFALL_COMPONENT(PointLineHandler);

void PointLineHandler::Configure(Fields& fields) {
  TilePart::Configure(fields);
  fields.Read("pressImage1", pressImage1_);
  fields.Read("lineGroup", lineGroup_);
  fields.Read("pressImage2", pressImage2_);
  // This first entry is the pattern that PlacePoints clones, so it has to stay at the front of the
  // list.
  fields.Read("point", pointList_.emplace_back());
  fields.Read("pointEffect", pointEffect_);
  fields.Read("maskRect", maskRect_);
  fields.Read("rectRoot", rectRoot_);
  fields.Read("mask2Rect", mask2Rect_);
}

void PointLineHandler::OnCreate() {
  GameLogic::Instance().OnBgChaned.Bind(this, &PointLineHandler::OnBgChaned);
}

void PointLineHandler::Init() {
  // The points must be placed before OnBgChaned, since DressPoints relies on the new pointCount_.
  PlaceMasks();
  pressImage1_->Init(Tile().Path());
  PlacePoints();
  PickPointEffect();
  OnBgChaned();
}

void PointLineHandler::PlaceMasks() {
  const PathItem& tile = Tile();
  const float width = tile.Width(), height = tile.Height();
  const TurnReach reach = tile.IsTurning() ? ReachOf(tile.noteData) : TurnReach{};
  // A hold may turn both ways, so the cut grows to either side as far as its turns reach.
  const float lane = width + TurningPath::kLaneGap;
  // With a lane step of 100 and turns reaching two lanes right and none left, the mask grows by
  // 200 and its middle moves right by 100, so its left edge stays on the tile's. Moving rectRoot_
  // back by the same shift keeps the contents over the tile.
  const float shift = (reach.right - reach.left) * lane / 2;
  maskRect_->SetSize({width + (reach.left + reach.right) * lane, height});
  maskRect_->SetAnchoredPosition({shift, height / 2});
  // Takes back the cut that LateUpdate made during an earlier press.
  mask2Rect_->SetOffsets({0, 0}, {0, 0});
  rectRoot_->SetSize({width, height});
  rectRoot_->SetAnchoredPosition({-shift, 0});
}

void PointLineHandler::PlacePoints() {
  // A tap gets no heights, so its pointCount_ is 0 and DressPoints gives every point an empty
  // name. The list never shrinks; points left from a longer hold are treated the same way.
  const std::vector<float> heights = Tile().IsHold() ? PointHeights(Tile().Height()) : std::vector<float>();
  const Node& pattern = pointList_.front()->GetNode();
  while (pointList_.size() < heights.size())
    pointList_.emplace_back(pattern.Clone(pattern.Parent()).Require<Image>());

  pointCount_ = heights.size();
  // A new hold may burst all its points again.
  effectIndex_ = kNoEffect;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    pointList_[i]->GetNode().SetAnchoredPosition(
        {Tile().Path().CentreOffset(heights[i]).value_or(0), heights[i]});
  }
}

void PointLineHandler::PickPointEffect() {
  const ClickEffectData* click = GameDataMgr::Instance().clickData;
  for (const Ref<Node>& effect : pointEffect_) {
    if (click && Strings::Trim(effect->Name()) == click->PointEffect) usePointEffect_ = effect;
    for (Node* burst : effect->Children()) burst->SetActive(false);
  }
  // Shown now with nothing playing, so that waking it costs the press nothing.
  for (const Ref<Node>& effect : pointEffect_)
    effect->SetActive(Tile().IsHold() && effect == usePointEffect_.Get());
}

void PointLineHandler::OnBgChaned() {
  const BlockData* block = CurrentBlock();
  // The event can come while this part is inactive, and is then ignored. Init goes through the
  // same test, so the part must be active by then or it stays undressed.
  if (!block || !IsActiveAndEnabled()) return;
  DressLine(*block);
  DressPoints(*block);

  // DotEffectRes decides whether there is a dot at all, for a turning hold too; SlideDotEffectRes
  // only changes which picture it is.
  const bool marked = Tile().IsHold() && !block->DotEffectRes.empty();
  const std::string_view dot = Tile().IsTurning() ? block->SlideDotEffectRes : block->DotEffectRes;
  ShowPicture(*pressImage2_, marked ? dot : std::string_view());
}

void PointLineHandler::DressLine(const BlockData& block) {
  const PathItem& tile = Tile();
  pressImage1_->SetSprite(tile.IsHold() ? TileSprite(LineName(block, tile.IsTurning())) : nullptr);
  pressImage1_->SetActive(pressImage1_->GetSprite() != nullptr);

  lineGroup_->SetActive(tile.IsHold() && !tile.IsTurning() && block.IsLineLoop != 0);
  if (!lineGroup_->ActiveSelf() || block.LineEffectRes.empty()) return;
  for (const Node* child : lineGroup_->Children())
    child->Require<Image>().SetSprite(TileSprite(block.LineEffectRes));
}

void PointLineHandler::DressPoints(const BlockData& block) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < pointList_.size(); ++i) {
    ShowPicture(*pointList_[i], i < pointCount_ ? NextName(block.PointListRes, at) : std::string_view());
  }
}

// A point is not hidden when the press reaches it: the cut of `mask2Rect` follows the press over it. Of the
// points that one frame passes, only the highest bursts.
void PointLineHandler::LateUpdate() {
  const PathItem& tile = Tile();
  if (tile.Untouched() || !tile.IsHold()) return;
  const float pressed = tile.PressedLength();
  // The press may run on past the tile's end, so the cut stops at its height.
  mask2Rect_->SetOffsets({0, std::min(pressed, tile.Height())}, {0, 0});
  // After a release the cut above still follows the pressed length, but no point bursts.
  if (!tile.Held() || !usePointEffect_) return;

  // The points run from the highest down, and only those above the last burst are looked at. A
  // hold 1250 high has points at 1050, 700 and 350: if the press jumps from 300 to 720 in one
  // frame, the point at 700 bursts, effectIndex_ becomes 1, and from then on only the one at 1050
  // is left. The one at 350 never bursts.
  for (std::size_t i = 0; i < std::min(pointCount_, effectIndex_); ++i) {
    const Node& point = pointList_[i]->GetNode();
    if (!point.ActiveSelf() || pressed <= std::abs(point.AnchoredPosition().y)) continue;
    PlayPointEffect(point.AnchoredPosition());
    effectIndex_ = i;
    return;
  }
}

void PointLineHandler::PlayPointEffect(Vec2 position) {
  usePointEffect_->SetAnchoredPosition(position);
  const std::span<Node* const> bursts = usePointEffect_->Children();
  const SkinData* skin = GameDataMgr::Instance().skinData;
  // An effect without children counts as whole, which also keeps the remainder below from dividing
  // by zero.
  const bool whole = bursts.empty() || (skin && skin->SkinId == kWholeBurstSkin);
  // Three children take turns as 0, 1, 2, 0. Init does not reset the counter, so the next hold
  // goes on where this one stopped.
  const Node* next = whole ? usePointEffect_.Get() : bursts[endNoteIndex_++ % bursts.size()];
  for (Node* burst : bursts) burst->SetActive(whole || burst == next);
  PlayParticles(*next);
}

}  // namespace lanefall::inline play
