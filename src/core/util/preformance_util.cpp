/*
 * Switches off the listed nodes when the component is enabled and the game's performance level is
 * not above the target. Nothing here switches them on again.
 */
#include "core/util/preformance_util.h"

#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"

namespace lanefall::inline core {

LANEFALL_COMPONENT(PreformanceUtil);

void PreformanceUtil::Configure(Fields& fields) {
  fields.Read("objects", objects);
  fields.Choice("targetLevel", targetLevel,
                {{"low", PerformanceLevel::Low}, {"high", PerformanceLevel::High}});
}

void PreformanceUtil::OnEnable() {
  if (GameDataMgr::Instance().pLevel > targetLevel) return;
  for (const Ref<Node>& object : objects) {
    // An empty handle is skipped.
    if (object) object->SetActive(false);
  }
}

}  // namespace lanefall::inline core
