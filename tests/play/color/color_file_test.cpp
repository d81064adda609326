/*
 * Checks the reader of colour tables, first a single cell and then whole files. A file's rows come
 * back in order, so the row names alone tell which rows were kept.
 */
#include "play/color/color_file.h"

#include <gmock/gmock.h>

#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using ColorFile = CoreTest;

std::vector<std::string> NamesIn(const std::string& rows) {
  std::vector<std::string> names;
  // The heading put in front is itself a well-formed row, so it can only be left out for its
  // place.
  for (const ColorReader& row : ParseColorFile("heading,_Color,3,000000,000000,000000\n" + rows))
    names.push_back(row.name);
  return names;
}

TEST_F(ColorFile, ReadsBothNotations) {
  // Six hex digits give an opaque colour; A- and two digits give black with that alpha, so 80 is
  // 128 / 255. What follows the digits is ignored, unless it is a further digit as in A-100.
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"FF8000", Color::FromHex(0xFF8000)},
      {"ff8000zz", Color::FromHex(0xFF8000)},
      {"A-80", Color{0, 0, 0, 128 / 255.0f}},
      {"A-ff-note", kBlack},
      {"FF80", std::nullopt},
      {"#FF8000", std::nullopt},
      {"A-100", std::nullopt},
      {"A-", std::nullopt},
  };
  for (const auto& [cell, color] : cases) EXPECT_EQ(ChangeStrToColor(cell), color) << cell;
}

TEST_F(ColorFile, SplitsAtTabsAndCommasAndDropsEmptyCells) {
  // Two tabs in a row count as one separator, since the empty cell between them is dropped.
  const auto rows = ParseColorFile("heading\r\n\r\nsky \"\"1\"\"\t\t_Tint,3\tFF0000,,00FF00\t0000FF\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "sky \"1\"");
  EXPECT_EQ(rows[0].property, "_Tint");
  EXPECT_EQ(rows[0].type, ColorType::Materials);
  EXPECT_THAT(rows[0].colorList, ElementsAre(Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}));
}

TEST_F(ColorFile, SkipsABrokenRowAndStopsAtARepeatedName) {
  const std::string good = ",_Color,3,FF0000,00FF00,0000FF\n";
  EXPECT_THAT(NamesIn(""), ElementsAre());
  for (const char* broken : {"b,,3,FF0000,00FF00,0000FF\n", "b,_Color,3,FF0000,00FF00\n", "b\n",
                             "b,_Color,3x,FF0000,00FF00,0000FF\n", "b,_Color,3,FF0000,green!,0000FF\n"}) {
    EXPECT_THAT(NamesIn("a" + good + broken + "c" + good), ElementsAre("a", "c")) << broken;
  }
  // Unlike a broken row, a repeated name ends the reading, so c is lost too.
  EXPECT_THAT(NamesIn("a" + good + "a" + good + "c" + good), ElementsAre("a"));
}

}  // namespace
}  // namespace lanefall
