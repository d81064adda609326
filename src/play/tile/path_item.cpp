/*
 * Sets a tile up for one note, holds its state for the components beside it, and keeps the shared
 * list of tiles on the field. `Init` settles the kind and state, then the shape, and then readies
 * the parts, which read both. `Stretch` goes through the shape again when the field changes, and
 * `OnDisable` takes the tile off the list and frees its followers.
 */
#include "play/tile/path_item.h"

#include "core/tables/global_data.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/level/playable_chart.h"
#include "play/lines/point_line_handler.h"
#include "play/round/game_logic.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_death_item.h"
#include "play/tile/tile_judge.h"
#include "play/tile/tile_look.h"
#include "play/tile/tile_revive.h"
#include "play/tile/vague_area.h"

namespace lanefall::inline play {
namespace {

struct TilesOnField {
  std::vector<Ref<PathItem>> tiles;
};

// Also drops references that have become empty.
void Forget(const PathItem* gone) {
  std::erase_if(Shared<TilesOnField>().tiles,
                [gone](const Ref<PathItem>& tile) { return !tile || tile == gone; });
}

}  // namespace

LANEFALL_COMPONENT(PathItem);

std::span<const Ref<PathItem>> PathItem::OnField() { return Shared<TilesOnField>().tiles; }

void PathItem::Configure(Fields& fields) {
  const Node& node = GetNode();
  judge_ = node.GetComponent<TileJudge>();
  fill_ = node.GetComponent<HoldFill>();
  look_ = node.GetComponent<TileLook>();
  revive_ = node.GetComponent<TileRevive>();
  area_ = node.GetComponentInChildren<VagueArea>();
  pLineHandler = node.GetComponent<PointLineHandler>();
  if (!judge_ || !fill_ || !look_ || !revive_ || !area_ || !pLineHandler) {
    fields.Complain("a tile lacks one of its parts");
  }
}

void PathItem::Init(int index, const ItemData& kind, const NoteData& note) {
  roadIndex = index;
  itemData = &kind;
  noteData = note;
  // A tap must not carry a track into the path that `TakeShape` builds.
  if (!IsHold()) noteData.TurningTrack.clear();

  const BlockData* block = CurrentBlock();
  pressType = !IsHold()                       ? PressType::None
              : block && block->MoveType != 0 ? PressType::Push
                                              : PressType::Press;
  pressState = ClickType::Init;
  rolling = false;
  passTouchLineTime = pressTime = 0;

  // Has to precede the parts: `HoldFill::Init`, for one, reads the path and the node's size.
  TakeShape();
  look_->Init();
  fill_->Init();
  revive_->Init();
  area_->Init(*this);

  // Removing the tile before adding it keeps it from being listed twice and puts a reused one at
  // the end, as the newest.
  Forget(this);
  Shared<TilesOnField>().tiles.emplace_back(this);
  pLineHandler->Init();
}

void PathItem::TakeShape() {
  // Note times are in milliseconds. A hold from 2000 to 3500 lasts 1.5 seconds, and at a speed of
  // 800 it is 1200 high, so its top arrives just when the note ends.
  const float seconds = (noteData.EndTime - noteData.StartTime) * 0.001f;
  GetNode().SetHeight(IsHold() ? seconds * GameLogic::Instance().MoveSpeed() : itemData->DefaultLength);
  path_.Build(noteData, GetNode().Size(), 2 * ConfigValue(ConfigEntry::kTurnLift) * PlayingCom::TapLength());
}

void PathItem::Stretch(const FieldStretch& stretch) {
  // A tile that has had no `Init` yet has no kind, and an inactive one gets its shape at its next
  // `Init`.
  if (!itemData || !IsActiveAndEnabled()) return;
  GetNode().SetY(stretch.Moved(Y()));
  // Only a hold's length comes from the speed; a tap keeps its default length and just moves. The
  // shape comes first because the look and the fill fit themselves to it.
  if (IsHold()) {
    TakeShape();
    look_->FitShape();
    fill_->Stretch(stretch.ratio);
    pLineHandler->Init();
  }
  area_->Fit();
}

void PathItem::OnCreate() { GameLogic::Instance().OnFieldStretched.Bind(this, &PathItem::Stretch); }

void PathItem::OnDisable() {
  Forget(this);
  RemoveDeathFollow();
}

// Taken from the default length, so a long hold is not measured further up for its length.
float PathItem::GetPassLineOffset() const {
  return itemData->DefaultLength * ConfigValue(ConfigEntry::kPassLineOffset);
}

float PathItem::DelayOffset() const {
  const bool outer = roadIndex == 0 || roadIndex == kLaneCount - 1;
  return outer ? GameLogic::Instance().OffsetForDelayEdge() : GameLogic::Instance().OffsetForDelayMid();
}

float PathItem::HeightOver(Vec2 screenPoint) const { return GetNode().ToLocal(screenPoint).y; }

// The path counts from the tile's bottom edge: with the tile at 300, a lane height of 500 asks for
// the offset at 200.
float PathItem::CheckMovePos(float y) const { return path_.CentreOffset(y - Y()).value_or(-1); }

float PathItem::PressedLength() const { return fill_->PressedLength(); }

void PathItem::ShowText(std::string_view text) {
  if (pressState != ClickType::NofullPressed) look_->ShowScore(text);
}

void PathItem::Close() {
  pressState = ClickType::FullPressed;
  fill_->Hide();
  look_->ShowClosed();
}

void PathItem::EndTween(float time) { revive_->Flash(time); }

void PathItem::OnShowRevive(bool show) {
  if (show) revive_->ShowOffer();
}

// The link runs both ways: the follower reads the target's height, and the tile's list lets
// `RemoveDeathFollow` clear that target later.
void PathItem::SetDeathFollow(PathDeathItem& follower) {
  follower.target = GetNode();
  deathFollowList_.emplace_back(follower);
}

void PathItem::RemoveDeathFollow() {
  for (const Ref<PathDeathItem>& follower : deathFollowList_) {
    if (follower) follower->target = nullptr;
  }
  deathFollowList_.clear();
}

}  // namespace lanefall::inline play
