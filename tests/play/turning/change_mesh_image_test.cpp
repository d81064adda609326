/*
 * Builds the mesh of a turning hold from its path and sprite and checks its vertices, indices and
 * texture coordinates. StripOf gives the strip its path, then its sprite, and returns the mesh,
 * whose rows and corners the cases compare. Vertices come in pairs, left before right, from the
 * top of the strip down to its foot.
 */
#include "play/turning/change_mesh_image.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/platform_test.h"

namespace lanefall {
namespace {

using ChangeMeshImageTest = PlatformTest;

// The strip of a hold from lane 2 that turns as it says, on a tile 268 wide.
const Mesh& StripOf(std::vector<int> lanes, std::vector<int> times, SpritePtr sprite = nullptr) {
  const Vec2 size{268, 4000};
  Node& node = Node::Create("Strip");
  node.SetAnchors({0, 0}, {0, 0});
  node.SetPivot({0, 0});
  node.SetSize(size);
  auto& strip = node.AddComponent<ChangeMeshImage>();
  TurningPath path;
  path.Build({.Line = 2, .EndTime = 4000, .TurningTrack = lanes, .TurningTime = times}, size, 100);
  strip.Init(path);
  strip.SetSprite(std::move(sprite));
  return strip.CurrentMesh(1);
}

TEST_F(ChangeMeshImageTest, RisesFromItsLaneAndEndsInTheLaneOfItsLastTurn) {
  const auto sliced = std::make_shared<Sprite>(Sprite{.size = {100, 200}, .border = {0, 40, 0, 40}});
  const struct {
    const char* what;
    std::vector<int> lanes, times;
    SpritePtr sprite;
    std::size_t rows;
    float topLane;
  } cases[] = {
      {"straight", {}, {}, nullptr, 0, 0},
      {"straight with ends", {}, {}, sliced, 2, 0},
      {"one lane right", {3}, {1000}, sliced, 82 + 2, 1},
      {"there and back", {1, 2}, {1000, 3000}, nullptr, 2 * 82, 0},
  };
  for (const auto& one : cases) {
    const Mesh& mesh = StripOf(one.lanes, one.times, one.sprite);
    // Two vertices for the top, two for the foot and two for each row between; the quads are one
    // more than the rows. A turn adds 82 rows and the sprite's borders 2, so the sliced turn has
    // 84 rows, 172 vertices and 510 indices.
    ASSERT_EQ(mesh.vertices.size(), 4 + 2 * one.rows) << one.what;
    EXPECT_EQ(mesh.indices.size(), 6 * (one.rows + 1)) << one.what;
    // Without a border row, the top follows the row under the last turn, a hair inside its elbow.
    const float lane = 270 * one.topLane;
    EXPECT_NEAR(mesh.vertices[0].position.x, lane, 0.05) << one.what;
    EXPECT_NEAR(mesh.vertices[1].position.x, 268 + lane, 0.05) << one.what;
    EXPECT_NEAR(mesh.vertices[0].position.y, 4000, 0.01) << one.what;
    EXPECT_NEAR(mesh.vertices.end()[-2].position.x, 0, 0.01) << one.what;
    EXPECT_NEAR(mesh.vertices.end()[-1].position.y, 0, 0.01) << one.what;
  }
}

TEST_F(ChangeMeshImageTest, KeepsTheEndsOfASlicedSprite) {
  const auto sliced = std::make_shared<Sprite>(Sprite{.size = {100, 200}, .border = {0, 40, 0, 40}});
  const Mesh& mesh = StripOf({}, {}, sliced);
  // Borders of 40 keep their size on the strip, so the inner rows lie at 40 and 3960; of the
  // sprite's 200 they are 0.2 and 0.8.
  const std::pair<float, float> heightAndV[]{{4000, 1}, {3960, 0.8f}, {40, 0.2f}, {0, 0}};
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_NEAR(mesh.vertices[2 * row].position.y, heightAndV[row].first, 0.01) << row;
    EXPECT_NEAR(mesh.vertices[2 * row].uv.y, heightAndV[row].second, 1e-4) << row;
  }
}

TEST(ChangeMeshImage, ShrinksBordersThatDoNotFit) {
  // 60 and 40 need 100 where the height is 50, so both are halved; the widths of 10 fit and stay.
  // In the second case 20 and 40 fill 60 exactly and nothing shrinks.
  const SpriteBorder border = ChangeMeshImage::GetAdjustedBorders({10, 60, 10, 40}, {100, 50});
  EXPECT_EQ(border, (SpriteBorder{10, 30, 10, 20}));
  EXPECT_EQ(ChangeMeshImage::GetAdjustedBorders({10, 20, 30, 40}, {100, 60}), (SpriteBorder{10, 20, 30, 40}));
}

}  // namespace
}  // namespace lanefall
