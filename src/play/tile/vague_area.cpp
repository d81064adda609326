#include "play/tile/vague_area.h"

#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_judge.h"
#include "play/turning/change_mesh_image_vague.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(VagueArea);

void VagueArea::Configure(Fields& fields) {
  shape_ = GetNode().GetComponent<ChangeMeshImageVague>();
  if (!shape_) fields.Complain("a hit area needs a ChangeMeshImageVague beside it");
}

void VagueArea::Init(PathItem& item) {
  item_ = item;
  shape_->Init(item);
  isDown_ = false;
  Fit();
}

void VagueArea::Fit() {
  const PathItem& item = *item_;
  const float below = PlayingCom::TapLength() * ConfigValue(ConfigEntry::kExtraHitArea);
  const TurnReach reach = ReachOf(item.noteData);
  GetNode().SetOffsets({-item.Width() * reach.left, -item.Height() - below},
                       {item.Width() * reach.right, item.DelayOffset()});
}

void VagueArea::OnPointerDown(const PointerEvent& event) {
  if (!item_) return;
  isDown_ = true;
  item_->Judge().OnPointerDown(event.pressPosition);
}

void VagueArea::OnPointerUp(const PointerEvent& event) {
  if (item_ && std::exchange(isDown_, false)) item_->Judge().OnPointerUp(event.pressPosition);
}

void VagueArea::OnPointerExit(const PointerEvent& event) {
  if (item_ && std::exchange(isDown_, false)) item_->Judge().OnPointerExit(event.pressPosition);
}

}  // namespace lanefall::inline play
