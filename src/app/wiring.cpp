#include "app/wiring.h"

#include "engine/base/registry.h"
#include "engine/toolkit/canvas_stack.h"
#include "resources/connect.h"

namespace lanefall::inline app {

void ConnectFloors() {
  Shared<CanvasStack>();
  ConnectResources();
}

}  // namespace lanefall::inline app
