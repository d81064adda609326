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
// Of the hold's height.
constexpr float kOwnRowLift = 0.05f;

// The line has a row of its own a little above the end of each turn. One that fell within the next turn would
// pull the line back, so there it goes without.
std::vector<VertexPair> StartCreateNode(std::span<const VertexPair> guides) {
  constexpr std::size_t kGuidesPerTurn = 4;
  std::vector<VertexPair> rows;
  for (std::size_t end = 0; end < guides.size(); end += kGuidesPerTurn) {
    const std::size_t nextStart = end + kGuidesPerTurn + 1;
    const float height = guides[end].leftHeight + kOwnRowLift;
    if (height < (nextStart < guides.size() ? guides[nextStart].leftHeight : 1))
      rows.push_back(VertexPair::Level(height, guides[end].leftOffset));
  }
  return rows;
}

// Adds the strip's guides, and moves every row onto the tile and onto a whole lane, `roadOffset` line widths
// apart.
void SortWaitVertListHandler(std::vector<VertexPair>& rows, std::span<const VertexPair> guides,
                             float roadOffset) {
  rows.insert(rows.end(), guides.begin(), guides.end());
  for (VertexPair& row : rows) {
    row = {Clamp01(row.leftHeight), Clamp01(row.rightHeight), std::nearbyint(row.leftOffset) * roadOffset,
           std::nearbyint(row.rightOffset) * roadOffset};
  }
  std::ranges::sort(rows, {},
                    [](const VertexPair& row) { return std::pair(row.leftHeight, row.rightHeight); });
}

}  // namespace

std::vector<VertexPair> LineRows(const TurningPath& path, float width) {
  std::vector<VertexPair> rows = StartCreateNode(path.ToLineList());
  SortWaitVertListHandler(rows, path.ToLineList(), (path.Size().x + TurningPath::kLaneGap) / width);
  return rows;
}

std::vector<float> PointHeights(float holdHeight) {
  const int count =
      std::max(kFewestPoints, static_cast<int>((holdHeight - kPointlessLength) / kPointStretch) + 1);
  std::vector<float> heights;
  for (int i = 0; i < count; ++i) {
    heights.push_back(Lerp(kFirstPoint, holdHeight - kLastPointFromTop, static_cast<float>(i) / (count - 1)));
  }
  std::ranges::sort(heights, std::greater());
  return heights;
}

}  // namespace lanefall::inline play
