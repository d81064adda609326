#include "play/tile/vague_area.h"

#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/pointer_router.h"
#include "play/field/playing_com.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_judge.h"
#include "play/turning/change_mesh_image_vague.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(VagueArea);

void VagueArea::Configure(Fields& fields) {
  self_ = GetNode();
  shape_ = GetNode().GetComponent<ChangeMeshImageVague>();
  if (!shape_) fields.Complain("a hit area needs a ChangeMeshImageVague beside it");
}

void VagueArea::Init(PathItem& item) {
  item_ = item;
  shape_->Init(item);
  for (std::vector<int>* fingers : {&fingers_, &away_}) {
    fingers->clear();
    fingers->reserve(PointerRouter::kMostFingers);
  }
  Fit();
}

void VagueArea::Fit() {
  const PathItem& item = *item_;
  const float below = PlayingCom::TapLength() * ConfigValue(ConfigEntry::kExtraHitArea);
  const TurnReach reach = ReachOf(item.noteData);
  GetNode().SetOffsets({-item.Width() * reach.left, -item.Height() - below},
                       {item.Width() * reach.right, item.DelayOffset()});
}

bool VagueArea::Holds(int finger) const {
  return std::ranges::find(fingers_, finger) != fingers_.end() ||
         std::ranges::find(away_, finger) != away_.end();
}

void VagueArea::OnPointerDown(const PointerEvent& event) {
  if (!item_) return;
  if (std::ranges::find(fingers_, event.id) == fingers_.end()) fingers_.push_back(event.id);
  item_->Judge().OnPointerDown(event.pressPosition);
}

// The finger has lifted already.
void VagueArea::OnPointerClick(const PointerEvent& event) {
  if (item_) item_->Judge().OnPointerClick(event.pressPosition);
}

// A finger that left while play stood still is not brought back by moving on: only by coming back.
void VagueArea::OnBeginDrag(const PointerEvent& event) {
  if (std::ranges::find(away_, event.id) == away_.end()) OnPointerDown(event);
}

bool VagueArea::LetGo(int finger) {
  const auto erased = std::erase(fingers_, finger);
  return item_ && erased > 0 && fingers_.empty();
}

void VagueArea::OnPointerUp(const PointerEvent& event) {
  std::erase(away_, event.id);
  if (LetGo(event.id)) item_->Judge().OnPointerUp();
}

// A held hold that no finger holds is waiting for play to go on, which lets it go unless a finger is on it
// by then: one that comes onto it meanwhile, or as the pause page goes, holds it on. The window loses the
// focus, for one, and lifts every finger, and the player puts one back.
void VagueArea::OnPointerEnter(const PointerEvent& event) {
  const bool unheld = item_ && item_->Held() && fingers_.empty();
  if (std::erase(away_, event.id) > 0 || unheld) fingers_.push_back(event.id);
}

void VagueArea::OnPointerExit(const PointerEvent& event) {
  if (GameLogic::Instance().Stage() != GameStage::GamePlaying) {
    if (std::erase(fingers_, event.id) > 0) away_.push_back(event.id);
    return;
  }
  if (LetGo(event.id)) item_->Judge().OnPointerExit();
}

}  // namespace lanefall::inline play
