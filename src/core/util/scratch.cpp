/*
 * Counts groups of linked people by merging labels, and logs the result for one sample when a
 * scene starts the component.
 */
#include "core/util/scratch.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/log.h"
#include "engine/scene/fields.h"

namespace lanefall::inline core {

int FindCircleNum(const std::vector<std::vector<int>>& knows) {
  std::vector<int> circleOf(knows.size());
  std::iota(circleOf.begin(), circleOf.end(), 0);
  for (std::size_t a = 0; a < knows.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      // Copies are needed because replace overwrites the elements themselves. In the sample below,
      // the labels 0 1 2 3 become 0 1 1 3, then 0 1 1 0, then 1 1 1 1: one circle.
      const int absorbed = circleOf[a], joined = circleOf[b];
      if (knows[a][b] == 1) std::ranges::replace(circleOf, absorbed, joined);
    }
  }
  return static_cast<int>(std::set(circleOf.begin(), circleOf.end()).size());
}

namespace scratch {

LANEFALL_COMPONENT(Test);

void Test::OnStart() {
  LogError("{}", FindCircleNum({{1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}}));
}

}  // namespace scratch
}  // namespace lanefall::inline core
