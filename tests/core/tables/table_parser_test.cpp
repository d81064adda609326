/*
 * Pins how TableParser turns text into typed rows: number formats, quoting, the matching of cells
 * to column names, and the errors it logs. Sample names its fields in Describe(), and the parser
 * fills them from the columns found in the text. Table() puts a line in front of the given text,
 * so the names stand on the second line and values start on the third. ParseValue takes the text
 * itself, while Parse takes the name of a text and puts that name in its log lines.
 */
#include "core/tables/table_parser.h"

#include <fmt/ranges.h>

#include "core/game_log.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

enum class Shade { Dark = 0, Light = 1 };
const Columns::Enumeration kShades{"Shade", {{"Dark", 0}, {"Light", 1}}};

struct Sample {
  // -7 and "unset" are values no cell supplies, so a field that was never written shows.
  int i = -7;
  std::uint8_t b = 0;
  float f = 0;
  double d = 0;
  std::string s = "unset";
  std::vector<int> l;
  Shade e = Shade::Dark;
  bool t = false;
  std::vector<float> fl;

  void Describe(Columns& columns) {
    columns.Add("i", i).Add("b", b).Add("f", f).Add("d", d).Add("s", s).Add("l", l).Add("e", e, kShades);
    columns.Add("t", t).Add("fl", fl);
  }

  // Gives one field as text, so that a table of strings can hold the expected values of every
  // type. Asking for "t" or "fl" throws, as they are used only in cells that fail.
  std::string Show(const std::string& column) const {
    const std::map<std::string, std::string> shown{{"i", fmt::to_string(i)},
                                                   {"b", fmt::to_string(int{b})},
                                                   {"f", fmt::to_string(f)},
                                                   {"d", fmt::to_string(d)},
                                                   {"s", s},
                                                   {"l", fmt::format("{}", l)},
                                                   {"e", fmt::to_string(static_cast<int>(e))}};
    return shown.at(column);
  }
};

using TableParserTest = CoreTest;

TEST_F(TableParserTest, ConvertsEachKindOfCell) {
  // A whole number may be written as 7.0, 1e3 or 1,000, and 1,234.5e1 is 1234.5 times 10. An
  // enumeration takes a name or any number, even 6, which has no name. Strings keep their spaces,
  // lose enclosing quotes and halve doubled ones, so a cell of just two quotes gives one quote and
  // not an empty string.
  const std::array<std::string, 3> cases[]{{"i", " +12 ", "12"},
                                           {"i", "7.0", "7"},
                                           {"i", "1e3", "1000"},
                                           {"i", "1,000", "1000"},
                                           {"i", "-2147483648", "-2147483648"},
                                           {"b", "255", "255"},
                                           {"f", "-.25", "-0.25"},
                                           {"d", "1,234.5e1", "12345"},
                                           {"l", "1, -2 ,+3", "[1, -2, 3]"},
                                           {"e", "Light", "1"},
                                           {"e", "6", "6"},
                                           {"s", R"("abc")", "abc"},
                                           {"s", R"("a""b")", R"(a"b)"},
                                           {"s", R"("")", R"(")"},
                                           {"s", R"(x""y)", R"(x"y)"},
                                           {"s", " a ", " a "}};
  for (const auto& [column, cell, expected] : cases) {
    const auto rows = TableParser::ParseValue<Sample>(Table(column + "\n" + cell));
    ASSERT_TRUE(rows) << cell;
    EXPECT_EQ(rows->at(0).Show(column), expected) << cell;
  }
}

TEST_F(TableParserTest, ABadCellFailsTheWholeTextAndIsNamed) {
  // Among the failures are a fraction for an integer, values out of range, a comma after the
  // decimal point, an empty list element and a name in the wrong letter case. The Boolean and
  // Single[] columns refuse even plausible cells.
  const std::array<std::string, 3> cases[]{
      {"i", "7.5", "Int32"},  {"i", "word", "Int32"},   {"i", "3000000000", "Int32"},
      {"i", "+-1", "Int32"},  {"b", "256", "Byte"},     {"f", "1e99", "Single"},
      {"f", "nan", "Single"}, {"d", "1.5,0", "Double"}, {"l", "1,,2", "Int32[]"},
      {"l", "1,", "Int32[]"}, {"e", "light", "Shade"},  {"t", "true", "Boolean"},
      {"fl", "1", "Single[]"}};
  // Whatever the level of the game's own chatter.
  GameLog::SetDebugLevel(EDebugLevel::Exception);
  for (const auto& [column, cell, type] : cases) {
    texts["Bad"] = Table("s|" + column + "\ngood\n\n\nbad|" + cell);
    EXPECT_FALSE(TableParser::Parse<Sample>("Bad")) << cell;
    // Row counts the lines that are not empty, the two heading lines included: "good" is 3 and
    // "bad" is 4. The cell's error comes first, then the one for the whole table.
    EXPECT_EQ(LogLineBack(1), fmt::format("[ERROR]--Bad: ParseError: Row=4 Column=2 Name={} Want={} Get={}",
                                          column, type, cell));
    EXPECT_EQ(LogLineBack(0), "[ERROR]--Bad: 表格文件行数错误：Bad");
  }
}

TEST_F(TableParserTest, MatchesCellsToNames) {
  // The empty name takes no cell, "S" is no field, and "i" stands twice.
  const auto rows = TableParser::ParseValue<Sample>(Table("i||s|S|i\r\n1|a|x|2|extra\r\n\r\n3\r\n||"));
  ASSERT_TRUE(rows);
  std::vector<std::pair<int, std::string>> read;
  for (const Sample& row : *rows) read.emplace_back(row.i, row.s);
  // In the first row the names left are i, s, S, i, so "a" goes to s, "x" is dropped, and 2
  // overwrites 1. The short row "3" leaves s as it was. The row "||" is not an empty line, so it
  // counts, but its empty cells change nothing.
  EXPECT_EQ(read, (decltype(read){{2, "a"}, {3, "unset"}, {-7, "unset"}}));
}

TEST_F(TableParserTest, ATextWithoutRowsIsAFailure) {
  EXPECT_FALSE(TableParser::ParseValue<Sample>(""));
  EXPECT_EQ(LogLineBack(0), "[ERROR]--数据为空");
  // There are names but no value line, which is a failure and not an empty table.
  texts["Short"] = Table("i\n\n");
  EXPECT_FALSE(TableParser::Parse<Sample>("Short"));
  EXPECT_EQ(LogLineBack(0), "[ERROR]--Short: 表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：Short");
  EXPECT_FALSE(TableParser::Parse<Sample>("Absent"));
  EXPECT_EQ(LogLineBack(0), "[ERROR]--Absent: 加载表失败");
}

TEST_F(TableParserTest, ANamesLineThatNamesNoColumnIsRefused) {
  // Names must match in letter case, and a web page received in place of a table is refused as
  // well.
  for (const std::string names : {"I|S", "", "|\t|", "i s", "<html><body>Sign in</body></html>"}) {
    texts["Garbage"] = Table(names + "\n1|2\n3|4");
    EXPECT_FALSE(TableParser::Parse<Sample>("Garbage")) << names;
    EXPECT_THAT(LogLineBack(0), testing::StartsWith("[ERROR]--Garbage: no name on its second line"));
    EXPECT_FALSE(TableParser::ParseValue<Sample>(texts["Garbage"])) << names;
  }
  texts["OneKnown"] = Table("I|S|s\n1|2|3");
  EXPECT_EQ(TableParser::Parse<Sample>("OneKnown")->at(0).s, "3");
}

}  // namespace
}  // namespace lanefall
