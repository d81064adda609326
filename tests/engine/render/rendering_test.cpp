/*
 * Renders small scenes offscreen and compares single pixels, or a whole picture, with colours
 * worked out by hand. A test fills the fixture's draw list, and Finish() closes it, notes the
 * number of batches, captures the picture and opens the list again, so one test can draw several
 * frames. Materials, cameras and text reach the picture through that same list.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/base/temp_folder.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/surface.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/text/text_layout.h"
#include "support/folders.h"
#include "support/pixels.h"

namespace lanefall {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec2 kScreen{100, 100};
// The list counts y upwards from the bottom, while Picture::At counts rows down from the top.
// kBottom therefore covers rows 50 to 99.
constexpr Rect kAll{{0, 0}, kScreen}, kLeft{{0, 0}, {50, 100}}, kBottom{{0, 0}, {100, 50}};

TexturePtr Flat(Color color) { return Texture::FromPicture(Picture(2, 2, Pixel::From(color))); }

Mesh Quad(const Rect& rect, TexturePtr texture = nullptr) {
  Mesh mesh{.texture = std::move(texture)};
  mesh.AddQuad(rect, {{0, 0}, {1, 1}});
  return mesh;
}

class Rendering : public testing::Test {
 protected:
  Rendering() { list.Begin(kScreen); }

  void Fill(const Rect& rect, Color color, const MaterialPtr& material = nullptr) {
    list.Add(Quad(rect), {}, color, material);
  }
  // Also begins the next frame.
  Picture Finish() {
    list.End();
    // Has to be read before Begin() opens the list for the next frame.
    drawCalls = list.Batches().size();
    Picture picture = surface->Capture(list);
    list.Begin(kScreen);
    return picture;
  }

  // Declared before the surface and the list, so it outlives both.
  Engine engine{kScreen};
  std::unique_ptr<Surface> surface = Surface::OpenOffscreen();
  DrawList list;
  std::size_t drawCalls = 0;
};

TEST_F(Rendering, NormalAndAdditiveBlendsShareADrawCall) {
  const MaterialPtr additive = Material::Create();
  additive->blend = BlendMode::Additive;
  Fill(kAll, kRed);
  // Half blue over red leaves half of each, 0x800080. Added to red on the other side, it leaves
  // the red whole: 0xFF0080.
  Fill(kLeft, kBlue.WithAlpha(0.5f));
  Fill({{50, 0}, kScreen}, kBlue.WithAlpha(0.5f), additive);

  const Picture picture = Finish();
  EXPECT_THAT(picture.At(25, 50), Shows(0x800080));
  EXPECT_THAT(picture.At(75, 50), Shows(0xFF0080));
  // The two blend modes sit side by side in one batch, so changing the mode alone must not split
  // it.
  EXPECT_EQ(drawCalls, 1u);
}

TEST_F(Rendering, MasksNestWithinClipsAndLeaveNoTrace) {
  Picture topHalf(1, 2, Pixel::From(kWhite));
  // The lower of the two pixels is cleared, so as a mask the texture hides the lower half of the
  // screen. The probes in rows 25 and 75 fall in the middle of a texel, away from the seam between
  // the two.
  topHalf.At(0, 1) = {};
  list.PushClip({{10, 0}, kScreen});
  list.PushMask(Quad(kAll, Texture::FromPicture(topHalf)), {});
  list.PushMask(Quad(kLeft), {});
  Fill(kAll, kRed);
  list.PopMask();
  // Straddles x = 50, where the inner mask ended. Green at 55 proves that popping it brought back
  // the outer mask, while the outer one still hides row 75.
  Fill({{40, 0}, {60, 100}}, kGreen);
  list.PopMask();
  list.PopClip();
  // Drawn with the clip and the earlier masks gone. Blue must appear from x = 90 on, and must not
  // cover the red and green already there.
  list.PushMask(Quad({{90, 0}, kScreen}), {});
  Fill(kAll, kBlue);
  list.PopMask();

  const Picture picture = Finish();
  EXPECT_THAT(picture.At(9, 25), Shows(0x000000));
  EXPECT_THAT(picture.At(10, 25), Shows(0xFF0000));
  EXPECT_THAT(picture.At(45, 25), Shows(0x00FF00));
  EXPECT_THAT(picture.At(55, 25), Shows(0x00FF00));
  EXPECT_THAT(picture.At(75, 25), Shows(0x000000));
  EXPECT_THAT(picture.At(45, 75), Shows(0x000000));
  EXPECT_THAT(picture.At(95, 25), Shows(0x0000FF));
}

TEST_F(Rendering, MergingSavesDrawCallsAndNeverChangesWhatIsOnTop) {
  const Color colors[] = {kRed, kGreen, kBlue};
  const TexturePtr textures[] = {Flat(kRed), Flat(kGreen), Flat(kBlue)};
  Picture expected(100, 100, Pixel::From(kBlack));
  // A fixed seed, so a failure can be repeated with the same squares.
  Random random(7);
  for (int i = 0; i < 300; ++i) {
    const int x = random.Range(0, 88), y = random.Range(0, 88), side = random.Range(2, 13);
    list.Add(Quad(Rect::At(Vec2(x, y), Vec2(side)), textures[i % 3]), {});
    // Paints the same square by plain overwriting in list order, with p % side as the column and p
    // / side as the row. That gives the right answer without any merging to compare with.
    for (int p = 0; p < side * side; ++p)
      expected.At(x + p % side, y + p / side) = Pixel::From(colors[i % 3]);
  }
  // The squares were placed with y counted upwards, so the rows are turned over to match a
  // captured picture.
  expected.FlipVertically();

  const Picture picture = Finish();
  EXPECT_TRUE(std::ranges::equal(picture.Pixels(), expected.Pixels()));
  // Drawn one by one, the 300 squares would change texture each time; merging may reorder them
  // only where they do not overlap.
  EXPECT_LT(drawCalls, 40u);
}

TEST_F(Rendering, ShadersReadTheirOwnMaterialsPropertiesAndKeywords) {
  const TempFolder folder;
  ReplaceFile(folder.Path() / "shaders/Mix.frag", R"(uniform sampler2D _SecondTex; uniform float _Ratio;
      void main() {
        result = mix(texture(_MainTex, uv), texture(_SecondTex, uv), _Ratio) * color;
      #ifdef GREEN
        result.g = 1.0;
      #endif
      })");
  ReplaceFile(folder.Path() / "shaders/Broken.frag", "void main() { result = nonsense; }");
  Shared<MaterialLibrary>().SetFolder(folder.Path());

  const MaterialPtr mix = Material::Create("Mix");
  mix->SetTexture("_MainTex", Flat(kRed));
  mix->SetTexture("_SecondTex", Flat(kBlue));
  // Copied before _Ratio is set, so in both copies it counts as 0 and they show the first texture
  // alone: red, or yellow once GREEN has raised the green channel.
  const MaterialPtr unmixed = mix->Copy(), green = mix->Copy();
  mix->SetFloat("_Ratio", 0.25f);
  green->SetKeyword("GREEN", true);
  float left = 0;
  for (const MaterialPtr& material : {mix, unmixed, green, Material::Create("Broken")}) {
    // The exchange yields 0, 25, 50 and 75, giving four strips with the probes near their middles.
    Fill(Rect::At({std::exchange(left, left + 25), 0}, {25, 100}), kWhite, material);
  }

  const Picture picture = Finish();
  // A ratio of 0.25 leaves three quarters of red, 191 or 0xBF, and one quarter of blue, 64 or
  // 0x40.
  EXPECT_THAT(picture.At(12, 50), Shows(0xBF0040));
  EXPECT_THAT(picture.At(37, 50), Shows(0xFF0000));
  EXPECT_THAT(picture.At(62, 50), Shows(0xFFFF00));
  // A shader that does not compile still leaves the quad drawn in its plain colour, and is
  // reported once.
  EXPECT_THAT(picture.At(87, 50), Shows(0xFFFFFF));
  EXPECT_THAT(Shared<Problems>().All(), testing::ElementsAre(testing::HasSubstr("broken shader: Broken")));
}

TEST_F(Rendering, TheGreyMaterialIsGreyOnlyWithoutRed) {
  Shared<MaterialLibrary>().SetFolder(SourceFolder() / "content");
  const MaterialPtr grey = Shared<MaterialLibrary>().Load("Grey");
  list.Add(Quad(kAll, Flat(kGreen)), {}, kWhite, grey);
  // The tint's red channel works as a switch: at 0 the green texture turns grey. Green weighs
  // about 0.587 in brightness, and 0.587 * 255 is about 150, or 0x96.
  list.Add(Quad(kLeft, Flat(kGreen)), {}, {0, 1, 1}, grey);

  const Picture picture = Finish();
  EXPECT_THAT(picture.At(25, 50), Shows(0x969696));
  EXPECT_THAT(picture.At(75, 50), Shows(0x00FF00));
}

TEST_F(Rendering, MaterialsTakeTheScenesLightAndFogAndTheirClip) {
  Node::Create("Sun").AddComponent<Light>().color = {1, 0.5f, 0};
  Shared<RenderSettings>().fogColor = kBlue;
  const MaterialPtr hills = Material::Create();
  hills->SetKeyword(Material::kLit, true);
  hills->SetFloat(Material::kFog, 0.5f);
  hills->SetKeyword(Material::kClip, true);
  hills->SetRect(Material::kClipRect, kBottom);
  Fill(kAll, kWhite, hills);

  const Picture picture = Finish();
  // The light turns white into (1, 0.5, 0), and half a measure of blue fog makes that (0.5, 0.25,
  // 0.5). Row 50 is the first inside the clip, row 49 the last outside it.
  EXPECT_THAT(picture.At(50, 50), Shows(0x804080));
  EXPECT_THAT(picture.At(50, 49), Shows(0x000000));
}

TEST_F(Rendering, ACameraDrawsIntoATextureThatTheSameFrameShows) {
  Camera& camera = Node::Create("Camera").AddComponent<Camera>();
  camera.backgroundColor = kBlue;
  camera.offset = {50, 0};
  camera.targetTexture = Texture::Target(50, 50);
  // This quad shows the texture before anything has been listed for the camera, so the camera's
  // part has to be rendered first whatever the order of the calls.
  list.Add(Quad(kAll, camera.targetTexture), {});
  list.SetCamera(&camera);
  // Clip and fill are given in units of the 100 by 100 screen though the target has 50 by 50
  // pixels, so both must be scaled. The camera's offset moves the red from the left half to the
  // right.
  list.PushClip(kBottom);
  Fill(kLeft, kRed);
  list.PopClip();

  const Picture picture = Finish();
  EXPECT_THAT(picture.At(75, 75), Shows(0xFF0000));
  EXPECT_THAT(picture.At(75, 25), Shows(0x0000FF));
  EXPECT_THAT(picture.At(25, 75), Shows(0x0000FF));
}

TEST_F(Rendering, GlyphsShowWhenAddedLaterAndAfterTheAtlasFillsUp) {
  TextLayout layout;
  const auto block = [&](float size) {
    Mesh mesh;
    layout.Set("<color=#00FF00>■</color>", {.size = size});
    layout.BuildMesh(mesh, kAll, {0.5f, 0.5f}, 1);
    return mesh;
  };
  // Draws a frame of its own on each call, so glyphs made for the next mesh arrive after the
  // texture has already been used.
  const auto middleOf = [&](const Mesh& mesh) {
    list.Add(mesh, {});
    return Finish().At(50, 50);
  };
  const Mesh first = block(40);
  EXPECT_THAT(middleOf(first), Shows(0x00FF00));
  EXPECT_THAT(middleOf(block(60)), Shows(0x00FF00));

  const int generation = TextGeneration();
  Mesh latest;
  // New sizes need new glyphs, which fill the atlas until the generation changes. The mesh is
  // reused, and 16 vertices for four letters show that BuildMesh replaces its contents instead of
  // adding to them.
  for (float size = 256; size > 100 && TextGeneration() == generation; --size) {
    layout.Set("MW@%", {.size = size});
    layout.BuildMesh(latest, kAll, {}, 1);
    EXPECT_EQ(latest.vertices.size(), 16u);
  }
  EXPECT_NE(latest.texture, first.texture);
  // The old mesh still holds the texture it was built with, so it must keep showing its glyph
  // after a new atlas has taken over.
  EXPECT_THAT(middleOf(first), Shows(0x00FF00));
  EXPECT_THAT(middleOf(block(40)), Shows(0x00FF00));
}

}  // namespace
}  // namespace lanefall
