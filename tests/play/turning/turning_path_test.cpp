/*
 * Checks how a hold's lanes and times become a path: which turns survive, how rows and elbows are
 * laid out, and where a finger still counts as on the strip. PathOf builds the path, which the
 * cases then question through its lists, its centre at a height, or a touch. Offsets are measured
 * from the starting lane, positive to the right.
 */
#include "play/turning/turning_path.h"

#include <gmock/gmock.h>

namespace lanefall {
namespace {

// A millisecond is a unit, and a lane is 270 of them.
const Vec2 kSize{268, 4000};
constexpr float kBendMargin = 0.4f;

TurningPath PathOf(int lane, std::vector<int> lanes, std::vector<int> times) {
  TurningPath path;
  path.Build({.Line = lane, .EndTime = 4000, .TurningTrack = lanes, .TurningTime = times}, kSize, 100);
  return path;
}

TEST(TurningPath, KeepsOnlyTheTurnsThatCanBePlayed) {
  const struct {
    const char* what;
    std::vector<int> lanes, times;
    std::size_t turns;
    float topLane;
  } cases[] = {
      {"straight", {}, {}, 0, 0},
      {"a turn into its own lane", {2, 2, 3}, {500, 1000, 2000}, 1, 1},
      {"300 ms before the end", {3}, {3700}, 0, 0},
      {"301 ms before the end", {3}, {3699}, 1, 1},
      {"there and back", {4, 2}, {1000, 3000}, 2, 0},
      {"a lane without a time", {1, 3}, {1000}, 1, -1},
  };
  for (const auto& one : cases) {
    const TurningPath path = PathOf(2, one.lanes, one.times);
    // Two rows for the ends and 82 a turn. A turn at 3700 is dropped because 300 ms remain, while
    // 301 are enough, and a lane without a matching time is ignored.
    EXPECT_EQ(path.RoadList().size(), 2 + 82 * one.turns) << one.what;
    EXPECT_EQ(path.ToLineList().size(), 4 * one.turns) << one.what;
    // RoadList measures offsets in tile widths of 268, so a lane of 270 is slightly more than 1.
    EXPECT_NEAR(path.RoadList().back().leftOffset * kSize.x, one.topLane * 270, 0.01) << one.what;
  }
}

// Turns are taken in the order of their heights, so one listed late may turn out to stay in its lane.
TEST(TurningPath, ATurnThatKeepsItsLaneOnceSortedHasNoElbows) {
  // As listed, both turns change lane; sorted, the one at 1000 stays in lane 2. It leaves one row
  // and one point, while the real turn adds 82 and 4.
  const TurningPath path = PathOf(2, {3, 2}, {2000, 1000});
  EXPECT_EQ(path.RoadList().size(), 2u + 1 + 82);
  ASSERT_EQ(path.ToLineList().size(), 1u + 4);
  EXPECT_EQ(path.ToLineList()[0].leftOffset, 0);
  EXPECT_EQ(path.ToLineList()[2].leftOffset, 0);
  EXPECT_EQ(path.ToLineList()[4].leftOffset, 1);
  EXPECT_TRUE(std::ranges::is_sorted(path.WaitAddVertexList(), {}, &VertexPair::leftHeight));
}

TEST(TurningPath, RotatesAboutAPivotAnticlockwise) {
  const Vec2 turned = RotateV2({3, 1}, {1, 1}, 90);
  EXPECT_NEAR(turned.x, 1, 1e-5);
  EXPECT_NEAR(turned.y, 3, 1e-5);
  EXPECT_GT(GetCross({0, 0}, {1, 0}, turned), 0);
  EXPECT_LT(GetCross({0, 0}, {0, 1}, turned), 0);
}

// The turn ends a tile's width and the lift above its time, at 1368, and takes 540 units for each lane.
TEST(TurningPath, CrossesOnADiagonalThatEndsAboveItsTime) {
  for (const float side : {-1, 1}) {
    const TurningPath path = PathOf(2, {2 + static_cast<int>(side)}, {1000});
    // The diagonal runs from 828 to 1368, so 827 and 1369 lie just outside it and 1098 is its
    // middle, half a lane across.
    EXPECT_NEAR(*path.CentreOffset(827), 0, 0.01);
    EXPECT_NEAR(*path.CentreOffset(1098), side * 135, 0.01);
    EXPECT_NEAR(*path.CentreOffset(1369), side * 270, 0.01);
    EXPECT_NEAR(*path.CentreOffset(4000), side * 270, 0.01);
    EXPECT_FALSE(path.CentreOffset(-1));
    EXPECT_FALSE(path.CentreOffset(4001));
  }
}

TEST(TurningPath, TakesTouchesOnlyNearTheStrip) {
  const TurningPath path = PathOf(2, {3}, {1000});
  // Straight parts allow 26 units beside the strip but not 28. At 1098 the left edge is at 135, so
  // 40 is 95 outside and accepted, while -10 is 145 outside and refused.
  const std::pair<Vec2, bool> cases[] = {
      {{-26, 400}, true},  {{-28, 400}, false},  {{134, -1}, false},
      {{404, 3999}, true}, {{404, 4001}, false}, {{134, 2000}, false},
      {{404, 400}, false}, {{40, 1098}, true},   {{-10, 1098}, false},
  };
  for (const auto& [point, inside] : cases)
    EXPECT_EQ(path.Contains(point, kBendMargin), inside) << point.x << " " << point.y;
}

TEST(TurningPath, NeverDropsAFingerThatFollowsIt) {
  const TurningPath path = PathOf(2, {1, 3, 2}, {600, 2000, 3200});
  // The strip reaches 134 to either side of its centre, so a finger 100 aside is still on it.
  for (const float aside : {-100, 0, 100}) {
    for (float y = 0.37f; y < kSize.y; ++y) {
      ASSERT_TRUE(path.Contains({134 + *path.CentreOffset(y) + aside, y}, kBendMargin))
          << aside << " at " << y;
    }
  }
}

}  // namespace
}  // namespace lanefall
