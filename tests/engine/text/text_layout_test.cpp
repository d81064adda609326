/*
 * Lays out text in boxes measured from sample strings, so the expected line breaks do not depend
 * on exact glyph widths. Right-to-left text is passed through ToVisualOrder first, as the layout
 * expects letters in the order they are drawn. The fixture's Engine is there for the shared fonts
 * and for the shared list of problems, which some tests require to be empty.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/base/temp_folder.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/text/font_face.h"
#include "engine/text/unicode.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextLayouts : public testing::Test {
 protected:
  // The lines of `text` in a box a little wider than `sample`.
  std::vector<std::string> Lines(std::string_view text, std::string_view sample,
                                 TextStyle style = {.wrap = true}, float height = kUnbounded) {
    // The sample is set first only to be measured; the text then replaces it in the same layout,
    // so a test can ask BrokeWord or Truncated about the text afterwards. The 2 extra units absorb
    // rounding.
    layout.Set(sample, {});
    layout.Set(text, style, {layout.Size().x + 2, height});
    std::vector<std::string> lines;
    for (int i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineText(i));
    return lines;
  }

  std::vector<std::uint32_t> GlyphsOf(std::string_view text) {
    ShapedText shaped;
    shaped.Shape(text, Font::Regular, true);
    std::vector<std::uint32_t> ids;
    for (const ShapedGlyph& glyph : shaped.Glyphs()) ids.push_back(glyph.id);
    return ids;
  }

  Engine engine;
  TextLayout layout;
};

TEST_F(TextLayouts, WrapsByTheRulesOfEachScript) {
  // Spaces at a wrap disappear, while an empty line in the text is kept.
  EXPECT_THAT(Lines("one two  three\n\nfour", "one two"), ElementsAre("one two", "three", "", "four"));
  EXPECT_FALSE(layout.BrokeWord());
  // The box has room for four characters, but a full stop may not begin a line, so the character
  // before it moves down with it.
  EXPECT_THAT(Lines("音楽です。次", "音楽です"), ElementsAre("音楽で", "す。次"));
  // Thai puts no spaces between words, so the break has to be found from the words themselves.
  EXPECT_THAT(Lines("เล่นเพลงใหม่", "เล่นเพลงให"), ElementsAre("เล่นเพลง", "ใหม่"));
  EXPECT_THAT(Lines("다음 노래를", "다음 노래"), ElementsAre("다음", "노래를"));
  EXPECT_THAT(Lines("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
  EXPECT_TRUE(layout.BrokeWord());
  // The box is only 2 units wide; each line still takes one letter, so the layout always moves on.
  EXPECT_THAT(Lines("ab", ""), ElementsAre("a", "b"));
}

TEST_F(TextLayouts, ARightToLeftParagraphBeginsOnTheTopLineAndIsCutOnTheLeft) {
  const std::string text = ToVisualOrder("اضغط على المربعات الآن"),
                    start = ToVisualOrder("اضغط على المربعات");
  // In visual order the beginning of the text is at the right end of the string, so the top line
  // is cut from there.
  EXPECT_THAT(Lines(text, start), ElementsAre(start, ToVisualOrder("الآن")));
  EXPECT_THAT(Lines(text, "…" + start, {.ellipsis = true}), ElementsAre("…" + start));
}

TEST_F(TextLayouts, APhraseThatRunsAgainstItsParagraphIsReadInOrder) {
  const std::string play = ToVisualOrder("العب"), now = ToVisualOrder("الآن");
  const std::string text = ToVisualOrder("العب Turkish March 2 الآن");
  EXPECT_THAT(Lines(text, "Turkish March 2"), ElementsAre(play, "Turkish March 2", now));
  // Lines are taken from the right, but the Latin phrase reads from the left: when it is split,
  // its first word must still be on the upper line.
  EXPECT_THAT(Lines(text, "March 2"), ElementsAre(play, "Turkish", "March 2", now));
  EXPECT_FALSE(layout.BrokeWord());
  EXPECT_THAT(Lines(ToVisualOrder("Play العب الآن now"), "Play n"), ElementsAre("Play", play, now, "now"));
}

TEST_F(TextLayouts, AColourEmojiIsADotAndNoProblem) {
  EXPECT_EQ(Lines("a🥳", "mmmm").front(), "a•");
  // These emoji are sequences with skin tones, flag pairs, joiners or a keycap, and none of their
  // parts may be reported as a missing glyph.
  layout.Set("🥳 🤌🏽 🇧🇷 👩\u200D🦰 1\uFE0F\u20E3", {});
  EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty());
}

TEST_F(TextLayouts, AnEllipsisEndsWhatDoesNotFit) {
  EXPECT_THAT(Lines("Turkish March", "Turkish…", {.ellipsis = true}), ElementsAre("Turkish…"));
  EXPECT_TRUE(layout.Truncated());
  // The box is lower than one line, yet the first line is shown whole.
  EXPECT_THAT(Lines("Can-can", "Can-can", {.ellipsis = true}, 1), ElementsAre("Can-can"));
  EXPECT_FALSE(layout.Truncated());
  // The b would fit by itself; it gets the ellipsis because a third line is left out below it.
  EXPECT_THAT(Lines("mmmm\nb\nc", "mmmm", {.wrap = true, .ellipsis = true}, 100), ElementsAre("mmmm", "b…"));
}

TEST_F(TextLayouts, ShapesHindiButNeitherTurnsNorJoinsArabic) {
  // The vowel sign is typed after its consonant and stands before it.
  EXPECT_THAT(GlyphsOf("कि"), ElementsAre(testing::_, GlyphsOf("क").front()));
  EXPECT_THAT(GlyphsOf("क्ष"), testing::SizeIs(1));
  // Each letter gets the same glyph as when it stands alone, and in the order given, since joining
  // and reversing are done before the layout.
  EXPECT_THAT(GlyphsOf("\u0628\u0633"), ElementsAre(GlyphsOf("\u0628").front(), GlyphsOf("\u0633").front()));
}

TEST_F(TextLayouts, HanCharactersTakeTheFormsOfTheLanguage) {
  const auto simplified = GlyphsOf("直");
  const int generation = TextGeneration();
  Shared<FontLibrary>().SetLanguage("ja");
  // The code point is the same in both languages, so only the glyph id can show the difference.
  EXPECT_NE(GlyphsOf("直"), simplified);
  EXPECT_NE(TextGeneration(), generation);
}

TEST_F(TextLayouts, TagsColourLettersAndLikeMarksTakeNoRoom) {
  layout.Set("a bc<d>", {});
  const Vec2 plain = layout.Size();
  // The direction mark, the known tag and the carriage return add no width, while the unknown tag
  // stays as visible text.
  layout.Set("\u200Ea <color=#FF0000>b</color>c<d>\r", {});
  EXPECT_EQ(layout.Size(), plain);

  Mesh mesh;
  layout.BuildMesh(mesh, {}, {}, 1);
  // Six letters are drawn, a b c < d >, with 4 vertices each; the space has none. Vertex 4
  // therefore begins the b and vertex 8 the c.
  ASSERT_EQ(mesh.vertices.size(), 6u * 4);
  EXPECT_EQ(mesh.vertices[4].color, Color::FromHex(0xFF0000));
  EXPECT_EQ(mesh.vertices[8].color, kWhite);
}

TEST_F(TextLayouts, OnlyAGlyphThatNoFontHasOrABrokenFontIsAProblem) {
  layout.Set("Tiếng Việt Türkçe Русский ﺔﻴﺑﺮﻌﻟﺍ हिन्दी ไทย 日本語 한국어 简繁體 ★×♪\t\U0010FFF0",
             {.font = Font::Bold});
  const TempFolder folder;
  ReplaceFile(folder.Path() / "torn.ttf", "not a font");
  EXPECT_FALSE(FontFace::Open(folder.Path() / "torn.ttf"));
  // The list is exact: the scripts, symbols and tab above may add nothing to it.
  EXPECT_THAT(Shared<Problems>().All(), ElementsAre("missing glyph: U+10FFF0", HasSubstr("torn.ttf")));
}

}  // namespace
}  // namespace lanefall
