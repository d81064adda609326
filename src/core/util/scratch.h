#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lanefall::inline core {

// The number of circles of friends, where `knows[a][b]` is 1 when a knows b.
int FindCircleNum(const std::vector<std::vector<int>>& knows);

// A scratch component, <Test/>, which shows that a scene's components start: it writes a sum to the log.
namespace scratch {
class Test : public Component {
 protected:
  void OnStart() override;
};
}  // namespace scratch

}  // namespace lanefall::inline core
