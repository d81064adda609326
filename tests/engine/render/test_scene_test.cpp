/*
 * Builds one scene from XML that uses masks, sliced sprites, blend modes and text in five scripts,
 * renders it once offscreen and probes the result. The sprites come from an atlas painted in code
 * and handed out through the sprite library's resolver. One frame of zero length takes the scene
 * to the shared draw list, which is then captured. Shapes are checked at single pixels, text by
 * counting pixels of a colour in bands.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/scene/template.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/canvas_stack.h"
#include "engine/toolkit/text.h"
#include "support/folders.h"
#include "support/pixels.h"

namespace lanefall {
namespace {

// Positions are in canvas units, two to a pixel on the 540 by 960 screen used below. The frame at
// 40, -40 thus starts at pixel 20, 20, and the first text at -520 starts in row 260.
constexpr std::string_view kScene = R"(<Node>
  <CanvasScaler/> <Camera main="true" background="#000040"/>
  <Image name="Sliced" anchor="top-left" pos="40 -40" size="400 200" sprite="Test/frame"/>
  <Image name="Masked" anchor="top-left" pos="480 -40" size="200" sprite="Test/disc">
    <Mask show="false"/>
    <Image name="Inside" inset="-20" color="#FFD200"/>
  </Image>
  <Node name="Clipped" anchor="top-left" pos="760 -40" size="200">
    <RectMask/>
    <Image name="Inside" size="200" rotation="45" color="#35E0FF"/>
  </Node>
  <Image name="Blends" anchor="top-left" pos="40 -280" size="600 200" color="#FF0000">
    <Image name="Normal" anchor="left" size="200" color="#00FF00/0.5"/>
    <Image name="Added" anchor="right" size="200" color="#00FF00/0.5" material="Additive"/>
  </Image>
  <Text name="English" anchor="top" pos="0 -520" size="1000 200" fontSize="64" font="bold"/>
  <Text name="Arabic" anchor="top" pos="0 -760" size="1000 200" fontSize="64"/>
  <Text name="Hindi" anchor="top" pos="0 -1000" size="1000 200" fontSize="64"/>
  <Text name="Thai" anchor="top" pos="0 -1240" size="1000 200" fontSize="64"/>
  <Text name="Japanese" anchor="top" pos="0 -1480" size="1000 200" fontSize="64"/>
</Node>)";

// The names match the Text nodes of the scene. The sentences are long enough to wrap onto a second
// line, and one word in each is coloured so that it can be counted apart.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {"English", "Tap the <color=#FFD200>tiles</color> before they fall off the screen"},
    {"Arabic", "اضغط على <color=#FFD200>المربعات</color> قبل أن تسقط من الشاشة (25)"},
    {"Hindi", "स्क्रीन से गिरने से पहले <color=#FFD200>टाइलों</color> को जल्दी से छुएँ"},
    {"Thai", "แตะ<color=#FFD200>แผ่นกระเบื้อง</color>ก่อนที่มันจะตกลงมาจากหน้าจอ"},
    {"Japanese", "画面から落ちる前に<color=#FFD200>タイル</color>をタップしよう"},
};

// A white frame 20 units wide around pink, and a disc.
Atlas TestAtlas() {
  Picture page(128, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Measures the distance to the nearest edge. The slice border of 24 holds the whole rim of
      // 20, so the rim keeps its width when the frame is stretched.
      const bool rim = std::min({x, y, 63 - x, 63 - y}) < 20;
      page.At(x, y) = Pixel::From(rim ? kWhite : Color::FromHex(0xFF4FA3));
      // The alpha falls from 1 at 29 pixels from the centre to 0 at 30, which gives the disc a
      // soft edge.
      page.At(64 + x, y) = Pixel::From(kWhite.WithAlpha(30 - Length(Vec2(x, y) - 31.5f)));
    }
  }
  return Atlas("Test", Texture::FromPicture(page),
               {.entries = {{"frame", 0, 0, 64, 64, {24, 24, 24, 24}}, {"disc", 65, 1, 62, 62}}});
}

// How many pixels of a band across the picture show the colour.
int CountInRows(const Picture& picture, int top, int bottom, unsigned rgb) {
  // Pixels lie row by row from the top, so a band of whole rows is one unbroken span; the bottom
  // row is not included. The count below takes exact matches, which leaves out the blended edges
  // of letters.
  const auto band = picture.Pixels().subspan(top * picture.Width(), (bottom - top) * picture.Width());
  return static_cast<int>(std::ranges::count(band, Pixel::From(Color::FromHex(rgb))));
}

// Set LANEFALL_TEST_SCENE to a file name to look at the picture.
TEST(TestScene, ShowsMasksSlicesBlendsAndEveryScript) {
  Engine engine({540, 960});
  const Atlas atlas = TestAtlas();
  // Holds the atlas by reference, so the atlas must live for as long as sprites are looked up.
  Shared<SpriteLibrary>().resolver = [&](auto, std::string_view name) { return atlas.GetSprite(name); };
  Shared<MaterialLibrary>().SetFolder(SourceFolder() / "content");
  // The result is not used; the call is there so that the stack exists before the scene is built.
  Shared<CanvasStack>();
  const Node& scene = Instantiate(Shared<TemplateLibrary>().Parse(kScene), nullptr);
  for (const auto& [name, text] : kTexts) scene.Get<Text>(name).SetText(ToVisualOrder(text));
  // The texts are set before this frame, which fills the shared draw list captured next.
  engine.RunFrame(0);

  const Picture picture = Surface::OpenOffscreen()->Capture(Shared<DrawList>());
  if (const char* file = std::getenv("LANEFALL_TEST_SCENE")) picture.Save(file);

  // Places in pixels from the top left. The frame's rim of 20 units ends 10 pixels in, at 30, so
  // 28 is white and 32 is pink. The turned square reaches above its clip, which starts in row 20,
  // so row 19 must show only the background.
  const struct {
    const char* what;
    int x, y;
    unsigned rgb;
  } probes[] = {
      {"the frame's left edge", 28, 70, 0xFFFFFF}, {"keeps its width", 32, 70, 0xFF4FA3},
      {"its top edge", 120, 28, 0xFFFFFF},         {"keeps its height", 120, 32, 0xFF4FA3},
      {"inside the disc", 290, 26, 0xFFD200},      {"the disc's corner", 246, 26, 0x000040},
      {"inside the clip", 430, 20, 0x35E0FF},      {"just above it", 430, 19, 0x000040},
      {"half green over red", 70, 190, 0x808000},  {"half green added to red", 270, 190, 0xFF8000},
  };
  for (const auto& [what, x, y, rgb] : probes) EXPECT_THAT(picture.At(x, y), Shows(rgb)) << what;

  // Texts lie 240 units apart, or 120 pixels, and are 200 units high: two bands of 50 pixels, one
  // for each line.
  int top = 260;
  for (const auto& [name, text] : kTexts) {
    EXPECT_GT(CountInRows(picture, top, top + 50, 0xFFFFFF), 200) << name << ", first line";
    EXPECT_GT(CountInRows(picture, top + 50, top + 100, 0xFFFFFF), 20) << name << ", second line";
    EXPECT_GT(CountInRows(picture, top, top + 50, 0xFFD200), 50) << name << ", its coloured word";
    top += 120;
  }
  EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanefall
