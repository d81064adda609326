/*
 * Checks the strip drawn along a turning hold, given as rows of vertex pairs from the bottom up,
 * and the heights of the points laid on a tile.
 */
#include "play/lines/line_geometry.h"

#include <gmock/gmock.h>

namespace lanefall {
namespace {

constexpr float kLineWidth = 40, kLane = 270;

TurningPath PathOf(std::vector<int> lanes, std::vector<int> times) {
  TurningPath path;
  path.Build({.Line = 2, .EndTime = 4000, .TurningTrack = lanes, .TurningTime = times}, {268, 4000}, 100);
  return path;
}

TEST(LineGeometry, CrossesWholeLanesAndKeepsToTheMiddleOfTheStrip) {
  const TurningPath path = PathOf({4, 1}, {1000, 3200});
  const Vec2 size{kLineWidth, path.Size().y};
  std::vector<float> lanes;
  float below = 0;
  for (const VertexPair& row : LineRows(path, kLineWidth)) {
    const Vec2 middle = (row.Left(size) + row.Right(size)) * 0.5f - Vec2(kLineWidth / 2, 0);
    // The exchange keeps this height for the next row, so each must lie strictly above the last.
    EXPECT_GT(middle.y, std::exchange(below, middle.y));
    EXPECT_NEAR(middle.x, path.CentreOffset(middle.y).value(), kLineWidth / 2) << "at " << middle.y;
    lanes.push_back(middle.x / kLane);
  }
  // Offsets count from lane 2, where the hold starts: lane 4 is 2 and lane 1 is -1.
  EXPECT_THAT(lanes, testing::Pointwise(testing::FloatNear(1e-4), {0, 0, 2, 2, 2, 2, 2, -1, -1, -1}));
}

TEST(LineGeometry, NeverDoublesBackBetweenCloseTurns) {
  EXPECT_TRUE(std::ranges::is_sorted(LineRows(PathOf({3, 4}, {1000, 1600}), kLineWidth), {},
                                     &VertexPair::leftOffset));
}

TEST(LineGeometry, StaysOnItsTile) {
  EXPECT_THAT(LineRows(PathOf({3}, {3700}), kLineWidth), testing::IsEmpty())
      << "a turn too late to be played";
  // Even with a turn this close to an end, the outermost row stops at 0 or 1, the edges of the
  // tile.
  EXPECT_EQ(LineRows(PathOf({4}, {100}), kLineWidth).front().leftHeight, 0);
  EXPECT_EQ(LineRows(PathOf({3}, {3690}), kLineWidth).back().leftHeight, 1);
}

TEST(LineGeometry, SpreadsThePointsFromTheTopDown) {
  // Two points lie at the height less 200 and at 350, the higher first. From 1250 a third goes
  // midway: (1050 + 350) / 2 = 700.
  const std::pair<float, std::vector<float>> cases[] = {
      {774, {574, 350}}, {1249, {1049, 350}}, {1250, {1050, 700, 350}},
      {400, {350, 200}}, {300, {350, 100}},   {150, {350, -50}},
  };
  for (const auto& [height, points] : cases) EXPECT_EQ(PointHeights(height), points) << height;
}

}  // namespace
}  // namespace lanefall
