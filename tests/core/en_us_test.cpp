/*
 * These tests fix how dates and numbers are written and read in the American style, and when
 * Christmas time begins and ends. Times are given as ISO text and turned into LocalTime by At.
 * Where a result depends on today's date, the test sets the clock first.
 */
#include "core/en_us.h"

#include "support/core_test.h"

namespace lanefall {
namespace {

using EnUsTest = CoreTest;

LocalTime At(std::string_view time) { return ParseLocalTime(time).value(); }

TEST_F(EnUsTest, DatesReadBackAsTheyAreWritten) {
  // Midnight and noon are both written as 12 and differ just in AM and PM. The second case is also
  // a leap day.
  const std::pair<const char*, const char*> cases[]{{"2026-12-05T00:00:00", "12/5/2026 12:00:00 AM"},
                                                    {"2028-02-29T12:00:09", "2/29/2028 12:00:09 PM"},
                                                    {"2026-01-31T15:45:12", "1/31/2026 3:45:12 PM"}};
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(EnUs::DateTime(At(time)), text);
    EXPECT_EQ(EnUs::ParseDateTime(text), At(time));
    // The sortable form has to be understood by the same parser.
    EXPECT_EQ(EnUs::ParseDateTime(EnUs::SortableDateTime(At(time))), At(time));
  }
  // A time without a date takes today's, so the clock must be fixed. A date without a time means
  // midnight.
  SetNow("2026-06-15T10:00:00");
  EXPECT_EQ(EnUs::ParseDateTime("3:45:12 PM"), At("2026-06-15T15:45:12"));
  EXPECT_EQ(EnUs::ParseDateTime("7/4/2026"), At("2026-07-04T00:00:00"));
}

TEST_F(EnUsTest, WhatIsNoDateCountsAsAbsent) {
  for (const char* text :
       {"", "soon", "2/30/2026", "257/1/2026", "1/1/2026 13:00:00 PM", "1/1/2026 x", "24:00:00", "1/2"}) {
    EXPECT_FALSE(EnUs::ParseDateTime(text)) << text;
  }
}

TEST_F(EnUsTest, GroupsThousands) {
  // Six digits after a minus sign: the separator must not follow the sign directly.
  EXPECT_EQ(EnUs::Grouped(-123456), "-123,456");
  EXPECT_EQ(EnUs::Grouped(1000), "1,000");
  EXPECT_EQ(EnUs::Grouped(999), "999");
}

TEST_F(EnUsTest, ChristmasLeavesOutBothMidnights) {
  // The period runs over the new year. It starts one second after midnight on 13 December and ends
  // one second before midnight on 5 January.
  EXPECT_TRUE(IsChristmasTime(At("2026-01-04T23:59:59")));
  EXPECT_FALSE(IsChristmasTime(At("2026-01-05T00:00:00")));
  EXPECT_FALSE(IsChristmasTime(At("2026-12-13T00:00:00")));
  EXPECT_TRUE(IsChristmasTime(At("2026-12-13T00:00:01")));
}

}  // namespace
}  // namespace lanefall
