/*
 * Feeds randomly damaged tables to TableParser and checks that it returns a row for each line or
 * refuses the whole text. Mutate makes the damage, CountLines gives the expected number of rows,
 * and ExpectAllOrNothing compares the two.
 */
#include "core/game_log.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/base/random.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

std::string Mutate(std::string text, Random& random) {
  // Pieces that mean something to the parser: separators, quotes, parts of numbers, an integer too
  // large for 32 bits, and a byte that is not valid UTF-8.
  static constexpr const char* kSplinters[]{"\t", "\n", "\r", ",",          "\"",  "-",
                                            "+",  ".",  "e",  "9999999999", "\xFF"};
  for (int edits = random.Range(1, 5); edits > 0; --edits) {
    const int at = random.Range(0, static_cast<int>(text.size()));
    switch (random.Range(0, 3)) {
      case 0:
        text.insert(at, random.Pick(kSplinters));
        break;
      case 1:
        // A length past the end is cut short by erase itself.
        text.erase(at, random.Range(1, 30));
        break;
      default:
        text.replace(at, 1, 1, static_cast<char>(random.Next()));
    }
  }
  return text;
}

std::size_t CountLines(const std::string& text) {
  // A carriage return ends a line as well, and empty lines are not counted because the parser
  // skips them.
  const auto lines = Strings::Split(Strings::ReplaceAll(text, "\r", "\n"), '\n');
  return lines.size() - std::ranges::count(lines, "");
}

// A damaged download gives every row or none, and under the sanitizers no fault.
template <class Row>
void ExpectAllOrNothing(const std::string& table, int mutations) {
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  Random random(7);
  int refused = 0;
  for (int i = 0; i < mutations; ++i) {
    const std::string text = Mutate(table, random);
    if (const auto rows = TableParser::ParseValue<Row>(text)) {
      ASSERT_EQ(rows->size(), CountLines(text) - 2) << text;
    } else {
      ++refused;
    }
  }
  // Both outcomes must occur; if all texts were refused, or none, the comparison above would show
  // little.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, mutations);
}

using TableMutationTest = CoreTest;

TEST_F(TableMutationTest, TheParserSurvivesDamagedTables) {
  GameLog::SetDebugLevel(EDebugLevel::Exception);
  // Thousands of refused texts would otherwise flood the test output.
  testing::internal::CaptureStderr();
  ExpectAllOrNothing<GlobalData>(*Shared<TextSource>().LoadText("Tables/GlobalData"), 10000);
  ExpectAllOrNothing<SongData>(Table("SongId|Name|UnlockType|Scene|speed|isDiy\n1001|\"Ode\"|Coin|1001,1002|"
                                     "0.6|\n1002|Canon|4|1003|1e0|"),
                               2000);
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace lanefall
