/*
 * Renders a scene offscreen and compares single pixels with colours worked out by hand, then
 * checks the positions and texture coordinates of image meshes. The first test covers sorting,
 * sector fills, masks and transparency together; the second reads vertices directly and needs no
 * rendering.
 */
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using Graphics = ToolkitTest;

TEST_F(Graphics, ImagesMasksAndGroupsPaintTheRightPixels) {
  // Over comes first in the tree and would be painted under its sibling; its canvas order lifts it
  // above. A radius of 999 is more than half of 400, so those images become circles. The bar
  // reaches from y = -100 to 300 and is filled by half, up to y = 100, so the point at 150 in the
  // window stays black.
  Show(R"(<Image name="Over" anchor="bottom-left" size="100" color="#F00"><Canvas order="1"/></Image>
          <Image name="Under" anchor="bottom-left" size="200" color="#0F0"/>
          <Image name="Clock" anchor="top-left" size="400" radius="999" fill="clockwise" amount="0.625"/>
          <Image name="Disc" anchor="top-right" size="400" radius="999">
            <Mask show="false"/>
            <Image name="Left" anchor="left-column" size="150 0" color="#00F"/>
          </Image>
          <RectMask name="Window" anchor="bottom-right" size="200">
            <CanvasGroup alpha="0.5"/>
            <Image name="Bar" inset="-100" fill="up" amount="0.5"/>
          </RectMask>)");
  const Picture picture = Surface::OpenOffscreen()->Capture(Shared<DrawList>());
  const struct {
    int x, y, red, green, blue;
  } kCases[] = {
      {50, 50, 255, 0, 0},       {150, 150, 0, 255, 0},                           // sorting
      {300, 900, 255, 255, 255}, {180, 700, 255, 255, 255}, {100, 780, 0, 0, 0},  // the sector
      {100, 900, 0, 0, 0},       {390, 990, 0, 0, 0},                             // and its round edge
      {700, 800, 0, 0, 255},     {610, 990, 0, 0, 0},       {900, 800, 0, 0, 0},  // the stencil
      {900, 50, 128, 128, 128},  {900, 150, 0, 0, 0},       {750, 50, 0, 0, 0},   // alpha, fill and clip
  };
  for (const auto& [x, y, red, green, blue] : kCases) {
    // The cases count y from the bottom and the picture's rows count from the top, so y = 50 is
    // row 949.
    const Pixel pixel = picture.At(x, 999 - y);
    EXPECT_LE(std::abs(pixel.r - red) + std::abs(pixel.g - green) + std::abs(pixel.b - blue), 3)
        << x << ' ' << y;
  }
}

TEST_F(Graphics, ASpriteIsSlicedTiledAndFitted) {
  Show(R"(<Image name="Plain" size="200 100"/><Image name="Tiles" size="100 50" type="tiled"/>)");
  const auto square = std::make_shared<Sprite>(Sprite{.size = {40, 40}});
  const auto framed = std::make_shared<Sprite>(Sprite{.size = {40, 40}, .border = {10, 10, 10, 10}});
  Image& image = Get<Image>("Plain");
  // A quad's second vertex is its top right corner.
  const auto corner = [&] { return image.CurrentMesh(1).vertices.at(1); };

  image.SetSprite(framed);
  // The image spans -100 to 100 and -50 to 50. Its first patch is the 10-unit corner at the bottom
  // left, which ends at (-90, -40) and at 10 / 40 of the sprite.
  EXPECT_EQ(corner().position, Vec2(-90, -40));
  EXPECT_EQ(corner().uv, Vec2(0.25f, 0.25f));
  image.SetSprite(square);
  image.SetFit(ImageFit::Contain);
  // The square sprite shrinks to the height of 100, so it ends 50 from the centre both ways.
  EXPECT_EQ(corner().position, Vec2(50, 50));
  image.SetFit(ImageFit::Cover);
  // Covering a width of 200 makes the sprite 200 high; the middle 100 are shown, from 0.25 to
  // 0.75.
  EXPECT_EQ(corner().uv, Vec2(1, 0.75f));

  Get<Image>("Tiles").SetSprite(square);
  const std::vector<Vertex>& tiles = Get<Image>("Tiles").CurrentMesh(1).vertices;
  // Tiles of 40 cover 100 by 50 in 3 columns and 2 rows. The last one is cut to 20 by 10, which is
  // 0.5 and 0.25 of the sprite.
  ASSERT_EQ(tiles.size(), 6 * 4u);
  EXPECT_EQ(tiles[5 * 4 + 1].uv, Vec2(0.5f, 0.25f));
}

}  // namespace
}  // namespace lanefall
