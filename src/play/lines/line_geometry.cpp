#include "play/lines/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace lanefall::inline play {
namespace {

constexpr float kFirstPoint = 350, kLastPointFromTop = 200;
// A hold has a point for each stretch of this length, after its first 300 units, and one more.
constexpr float kPointStretch = 475, kPointlessLength = 300;
constexpr int kFewestPoints = 2;

}  // namespace

std::vector<VertexPair> LineRows(const TurningPath& path, float width) {
  const float lane = (path.Size().x + TurningPath::kLaneGap) / width;
  std::vector<VertexPair> rows;
  for (const VertexPair& guide : path.ToLineList()) {
    rows.push_back({Clamp01(guide.leftHeight), Clamp01(guide.rightHeight),
                    std::nearbyint(guide.leftOffset) * lane, std::nearbyint(guide.rightOffset) * lane});
  }
  std::ranges::sort(rows, {},
                    [](const VertexPair& row) { return std::pair(row.leftHeight, row.rightHeight); });
  return rows;
}

std::vector<float> PointHeights(float holdHeight) {
  const int count =
      std::max(kFewestPoints, static_cast<int>((holdHeight - kPointlessLength) / kPointStretch) + 1);
  std::vector<float> heights;
  for (int i = 0; i < count; ++i) {
    const float height =
        Lerp(kFirstPoint, holdHeight - kLastPointFromTop, static_cast<float>(i) / (count - 1));
    if (height > 0 && height < holdHeight) heights.push_back(height);
  }
  std::ranges::sort(heights, std::greater());
  return heights;
}

}  // namespace lanefall::inline play
