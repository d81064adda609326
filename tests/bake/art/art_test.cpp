/*
 * These tests write small SVG sheets and icon lists into a temporary content folder, run the art
 * baking code on them and check names, sizes, pixels and error texts. Most go straight from Read
 * to Rasterize or PackAtlas. The last one runs the whole BakeArt step and opens what it put in the
 * output folder. The fixture writes a shared drawing with the id box before a test starts, and
 * sheets refer to it as #box. Each test has its own folder tree, so nothing is carried from one
 * test to the next.
 */
#include "bake/art/art.h"

#include <sstream>

#include "bake/art/atlas_packer.h"
#include "bake/art/icons.h"
#include "bake/art/rasterize.h"
#include "engine/base/temp_folder.h"
#include "engine/storage/archive.h"
#include "support/pixels.h"

namespace lanefall::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtTest : public testing::Test {
 protected:
  ArtTest() { SetSharedColour("#00FF00"); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    WriteOutput(folders.content / name, text);
    return folders.content / name;
  }
  static std::string Svg(std::string_view body, std::string_view attributes = "") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", attributes, body);
  }
  void SetSharedColour(std::string_view colour) {
    shared = Write("art/shared.svg",
                   Svg(fmt::format("<defs><rect id='box' width='8' height='8' fill='{}'/></defs>", colour)));
  }
  // Writes over the previous sheet.svg, so one test can read several bodies in turn.
  std::vector<Drawing> Read(std::string_view body) {
    return ReadDrawings(Write("sheet.svg", Svg(body)), shared);
  }

  bool RunBake() {
    std::ostringstream report;
    const Step steps[] = {BakeArt};
    return Bake(folders, report).Run(steps);
  }
  std::unique_ptr<Archive> Bundle(const std::string& name) {
    return Archive::Open(folders.out / "package/AssetBundle" / name);
  }

  // Must stand before folders, whose initialiser asks it for the path.
  TempFolder folder;
  BakeFolders folders{folder.Path() / "content", folder.Path() / "out", folder.Path() / "cache"};
  std::filesystem::path shared;
};

// Two tints times two widths make four drawings, with the outer group's variants changing slowest.
// The height comes from the group, and the inner drawing fills in both its own {w} and the group's
// {tint} and {paint}.
TEST_F(ArtTest, NestedVariantsMultiplyAndInheritFromTheirGroup) {
  const std::vector<Drawing> drawings = Read(R"(
    <g height="4"><variant tint="red" paint="#FF0000"/><variant tint="blue" paint="#0000FF"/>
      <svg id="{tint}{w}" width="{w}" data-slice="1 0 2 0"><variant w="4"/><variant w="8"/>
        <rect width="{w}" height="4" fill="{paint}"/>
      </svg>
    </g>)");
  std::vector<std::string> names;
  for (const Drawing& drawing : drawings) names.push_back(drawing.name);
  ASSERT_THAT(names, ElementsAre("red4", "red8", "blue4", "blue8"));
  EXPECT_EQ(drawings[3].size, Vec2(8, 4));
  EXPECT_EQ(drawings[3].border, (SpriteBorder{.left = 1, .right = 2}));
  // At scale 2 the 8 by 4 drawing becomes 16 by 8 pixels, so (15, 7) is its last pixel. It is blue
  // only if the scale, the inherited height and the group's paint all arrive.
  EXPECT_THAT(Rasterize(drawings[3], 2).At(15, 7), Shows(0x0000FF));
}

TEST_F(ArtTest, ShorthandsDrawWhatTheySay) {
  // The raw string needs its own delimiter, because the text contains a bracket followed by a
  // quote, which would end a plain one.
  const std::vector<Drawing> drawings = Read(R"svg(
    <svg id="fade" width="4" height="40"><rect width="4" height="40" fill="linear(#F00 25%, #00F 75%)"/></svg>
    <svg id="row" width="64" height="8"><repeat count="3" step="translate(16 0)"><use href="#box"/></repeat></svg>
    <svg id="strewn" width="64" height="8"><scatter count="40" area="24 0 8 0"><use href="#box"/></scatter></svg>)svg");

  // With a height of 40 the stops lie at y = 10 and y = 30. Rows 8 and 32 are outside them and so
  // show the pure end colours.
  const Picture fade = Rasterize(drawings[0], 1);
  EXPECT_THAT(fade.At(2, 8), Shows(0xFF0000));
  EXPECT_THAT(fade.At(2, 32), Shows(0x0000FF));

  // Samples the middle of each 8 pixel cell: a width of 64 gives eight characters, for x = 4, 12
  // and so on up to 60.
  const auto covered = [](const Drawing& drawing) {
    const Picture picture = Rasterize(drawing, 1);
    std::string cells;
    for (int x = 4; x < picture.Width(); x += 8) cells += picture.At(x, 4).a > 0 ? '#' : '.';
    return cells;
  };
  // Three boxes in steps of 16 start at 0, 16 and 32, which are cells 0, 2 and 4.
  EXPECT_EQ(covered(drawings[1]), "#.#.#...");
  // The boxes start between x = 24 and 32 and are 8 wide, so they stay within 24 to 40, which is
  // cells 3 and 4. Forty of them are enough to cover both middles.
  EXPECT_EQ(covered(drawings[2]), "...##...");
}

TEST_F(ArtTest, FaultsNameTheirFileAndLine) {
  // The two empty variants give one name twice, a fault that shows when the atlas is packed. The
  // last case has unbalanced tags and an empty message, so just its file and line are compared.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<svg id='a' width='4' height='4'><use href='#none'/></svg>", "nothing has the id \"none\""},
      {"<svg id='a' width='4' height='4'><g mask='url(#none)'/></svg>", "nothing has the id \"none\""},
      {"<svg id='a' width='4' height='{h}'/>", "no variant gives a value for {h}"},
      {"<svg id='a' width='4'/>", "a picture needs a width and a height"},
      {"<svg id='a' width='4' height='4' data-slice='1 2'/>", "data-slice takes"},
      {"<svg id='a' width='4' height='4'><variant/><variant/></svg>", "the atlas has a sprite \"a\" already"},
      {"<svg id='a'><g></svg>", ""},
  };
  for (const auto& [body, message] : cases) {
    // Reading and packing both happen inside the lambda, so a fault may come from either stage.
    EXPECT_THAT([&] { PackAtlas(Read(body), 1); },
                ThrowsMessage<BakeError>(HasSubstr(fmt::format("sheet.svg:2: {}", message))));
  }
  EXPECT_THAT([&] { ReadIcons(Write("icons.txt", "home\nhomely\n")); },
              ThrowsMessage<BakeError>(HasSubstr("icons.txt:2: there is no icon \"homely\"")));
}

// Both points lie in column 24. Rows count downwards, so an icon drawn upside down would have its
// bar in the upper half and fail.
TEST_F(ArtTest, IconsStandUpright) {
  const Picture eject = Rasterize(ReadIcons(Write("icons.txt", "eject\n")).at(0), 1);
  EXPECT_EQ(eject.At(24, 72), (Pixel{255, 255, 255, 255})) << "the end of the bar";
  EXPECT_EQ(eject.At(24, 24).a, 0) << "beside the arrow's tip";
}

// Texture filtering mixes a pixel with its neighbours, even transparent ones. The packer therefore
// has to repeat the edge colours around a sprite and give colour to pixels with no alpha, or
// sprites would get a dark or foreign rim.
TEST_F(ArtTest, FilteringFindsNoForeignColourAtASpritesEdge) {
  const PackedAtlas atlas = PackAtlas(Read(R"(
    <svg id="full" width="8" height="8"><use href="#box"/></svg>
    <svg id="half" width="8" height="8"><rect width="4" height="8" fill="#F00" opacity=".5"/></svg>)"),
                                      1);

  const AtlasIndex::Entry& full = atlas.index.entries.at(0);
  // One pixel diagonally outside the 8 by 8 sprite, at its first and at its last corner.
  EXPECT_THAT(atlas.page.At(full.x - 1, full.y - 1), Shows(0x00FF00));
  EXPECT_THAT(atlas.page.At(full.x + 8, full.y + 8), Shows(0x00FF00));
  const AtlasIndex::Entry& half = atlas.index.entries.at(1);
  EXPECT_THAT(atlas.page.At(half.x + 3, half.y), Shows(0xFF0000)) << "the alpha is not multiplied in";
  // Column 4 is the first one the half-wide rectangle leaves empty. It has alpha 0 but keeps the
  // red of column 3.
  EXPECT_EQ(atlas.page.At(half.x + 4, half.y), (Pixel{255, 0, 0, 0}));
}

TEST_F(ArtTest, EachSourceLandsInItsPlaceAndFollowsTheSharedDefinitions) {
  const std::string box = Svg("<use href='#box'/>", "width='8' height='8'");
  for (const char* name : {"art/SongImage/0.svg", "covers/1002.svg", "backgrounds/sky.svg"}) Write(name, box);
  // The box covers half of this 16 wide picture. The transparent rest is why veil becomes a PNG
  // below, while the fully covered sky becomes a JPG.
  Write("backgrounds/veil.svg", Svg("<use href='#box'/>", "width='16' height='8'"));
  ASSERT_TRUE(RunBake());
  // None of the drawings is touched between the two bakes, only the file they refer to. The blue
  // cover at the end shows that a changed shared file makes cached results out of date.
  SetSharedColour("#0000FF");
  ASSERT_TRUE(RunBake());

  const auto songs = Bundle("songimage");
  const AtlasPtr atlas =
      Atlas::Read("SongImage", *songs->Read(Atlas::kPageFile), *songs->Read(Atlas::kIndexFile));
  EXPECT_EQ(atlas->GetSprite("0")->size, Vec2(8)) << "a coarser page keeps the size on the canvas";
  EXPECT_THAT(Bundle("gamebg")->Names(), ElementsAre("sky.jpg", "veil.png"));
  EXPECT_THAT(Picture::Load(folders.out / "server/android/resources/Images/1002.jpg").At(4, 4),
              Shows(0x0000FF));
}

}  // namespace
}  // namespace lanefall::bake
