#include "play/scenery/heavy_effects.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(HeavyEffects);

void HeavyEffects::Configure(Fields& fields) { fields.Read("objects", objects_); }

// It listens while it is hidden too, so that a pooled effect has nothing to do when it is handed out.
void HeavyEffects::OnCreate() {
  RecordDataMgr::Instance().OnVisualEffectUpdate.Bind(this, &HeavyEffects::Refresh);
  Refresh();
}

void HeavyEffects::Refresh() {
  const bool on =
      RecordDataMgr::Instance().VisualEffect() && GameDataMgr::Instance().pLevel > PerformanceLevel::Low;
  for (const Ref<Node>& object : objects_) object->SetActive(on);
}

}  // namespace lanefall::inline play
