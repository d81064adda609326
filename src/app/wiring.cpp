#include "app/wiring.h"

#include "economy/earned_bonuses.h"
#include "engine/base/registry.h"
#include "engine/toolkit/canvas_stack.h"
#include "resources/connect.h"
#include "services/ports.h"

namespace lanefall::inline app {

void ConnectFloors() {
  Shared<CanvasStack>();
  ConnectResources();

  Provide<RoundBonuses>(std::make_unique<EarnedBonuses>());
  Shared<RoundFacts>().isFillingBlindBox = [] {
    const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
    return box.IsPlayDailyBox() && !box.IsComplete(box.BoxDay());
  };
}

}  // namespace lanefall::inline app
