/*
 * These tests pin down the helpers that read and write a node's rotation and scale, and the one
 * that lists a graphic's materials.
 */
#include "ui/extensions.h"

#include "engine/scene/world.h"
#include "engine/toolkit/image.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using ExtensionsTest = UiTest;
using namespace TransformExtensions;

// Inner stands at 200 + 70 = 270 degrees in the world. GetRotation2D gives that as -90,
// GetRotation as 270.
TEST_F(ExtensionsTest, RotationsAreReadInTheirRangesAndScalesInTwoForms) {
  Node& outer =
      Build(R"(<Node size="100" rotation="200"><Node name="Inner" size="10" rotation="70"/></Node>)");
  Node& inner = outer.Get("Inner");
  EXPECT_FLOAT_EQ(GetRotation2D(inner, Space::Self), 70);
  EXPECT_FLOAT_EQ(GetRotation2D(inner, Space::World), -90) << "270 degrees";
  EXPECT_FLOAT_EQ(GetRotation(inner), 270);
  // Set in world space, so the parent's 200 degrees must be taken out of what the node itself
  // holds.
  SetRotation2D(inner, 10, Space::World);
  EXPECT_FLOAT_EQ(GetRotation(inner), 10);
  // The world's root is the one node without a parent.
  Node& root = Shared<World>().Root();
  ASSERT_EQ(root.Parent(), nullptr);
  for (const Space space : {Space::World, Space::Self}) {
    SetRotation2D(root, 30, space);
    EXPECT_FLOAT_EQ(GetRotation2D(root, space), 30);
  }
  SetRotation2D(root, 0, Space::World);

  SetScale(inner, 2, 3);
  EXPECT_EQ(GetScale(inner), Vec2(2, 3));
  SetScale(inner, 0.5f);
  EXPECT_EQ(GetScale(inner), Vec2(0.5f));
}

// A null graphic and an image without a material of its own both give an empty list, not a list
// holding null.
TEST_F(ExtensionsTest, AGraphicSharesItsOneMaterialAndNothingElseHasAny) {
  Image& image = Build("<Image size=\"10\"/>").Require<Image>();
  EXPECT_TRUE(GraphicExtensions::GetMaterials(nullptr).empty());
  EXPECT_TRUE(GraphicExtensions::GetMaterials(&image).empty());
  image.SetMaterial(Material::Create());
  EXPECT_THAT(GraphicExtensions::GetMaterials(&image), testing::ElementsAre(image.GetMaterial()));
}

}  // namespace
}  // namespace lanefall
