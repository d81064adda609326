/*
 * Checks the rules behind the home screen: which songs a tag lists, what is offered after a round,
 * and how the remaining time is written. The rules read the song table, the player's records and
 * the clock, so a test sets these first and then calls plain functions. Taking an offer also
 * writes to the records, which makes the order of the calls part of the result.
 */
#include <gmock/gmock.h>

#include "core/tables/song_data.h"
#include "economy/songs/free_period.h"
#include "screens/home/decor/festivals.h"
#include "screens/home/window/home_offers.h"
#include "screens/home/window/song_tags.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using HomeRules = CoreTest;

TEST_F(HomeRules, EachTagListsItsSongsInItsOrder) {
  LeaveIpRegion();
  texts[SongDataManager::TableName()] = Table(
      "SongId|SortId|Tag|SongType|UnlockType|Hard|CardType\n"
      "1|3|1|2|4|2|7\n"
      "2|1|2|5|0|2|7,8\n"
      "3|4|1|0|4|3|\n"
      "4|2|2|2|1|4|5");
  using enum SongTag;
  // By SortId the songs run 2, 4, 1, 3, as All shows. New runs the other way, with 3 before 1,
  // while Hard and JPop keep the order of the rows, with 1 before 2. A CardType of "7,8" puts song
  // 2 under both JPop and Anime.
  const std::pair<SongTag, std::vector<int>> cases[] = {
      {All, {2, 4, 1, 3}}, {Hot, {2, 4}}, {Classic, {4, 1}}, {New, {3, 1}}, {Free, {1, 3}},
      {Hard, {1, 2}},      {Crazy, {4}},  {JPop, {1, 2}},    {Anime, {2}},  {Arcade, {}},
  };
  for (const auto& [tag, expected] : cases) {
    std::vector<int> ids;
    for (const ListEntry& entry : EntriesOf(tag)) ids.push_back(SongOf(entry)->SongId);
    EXPECT_EQ(ids, expected) << "tag " << static_cast<int>(tag);
  }
  EXPECT_THAT(ShownTags(),
              testing::ElementsAre(All, Hot, Festival, Classic, Mine, New, Free, Hard, Expert, Crazy));
}

TEST_F(HomeRules, TheBoxIsOfferedTwiceADayFromTheSecondAndThenTheRatingOnce) {
  SetNow("2026-06-15T23:00:00");
  Records().SetRecordDataStr(kFirstLoginDay, "6/15/2026 12:00:00 AM");
  EXPECT_EQ(TakeOfferAfterResult(), HomeOffer::None);
  EXPECT_FALSE(ShowsBlindBoxButton());

  // Only two hours have passed, but it is another calendar day, and that is what counts.
  SetNow("2026-06-16T01:00:00");
  EXPECT_TRUE(ShowsBlindBoxButton());
  Records().SetRecordDataInt(kStartGameForRateCount, 1);
  Records().SetRecordDataForDayInt(kStartGameGetFullStarCount, 2);
  using enum HomeOffer;
  // Each call notes the offer it gives, so the same question yields the box twice, then the
  // rating, then nothing.
  for (const HomeOffer expected : {BlindBox, BlindBox, RateUs, None})
    EXPECT_EQ(TakeOfferAfterResult(), expected);
  EXPECT_EQ(Records().GetRecordDataForDayInt(kRateTodayCount), 1);
}

// The clock was set back to before the day of the first launch: the player is no newcomer all the same.
TEST_F(HomeRules, AFirstLaunchDayAheadOfTheClockKeepsTheBoxAndAnOldPlayer) {
  Records().SetRecordDataStr(kFirstLoginDay, "6/15/2026 12:00:00 AM");
  for (const char* now : {"2026-06-14T23:00:00", "2025-06-15T10:00:00"}) {
    SCOPED_TRACE(now);
    SetNow(now);
    // The offer taken in the previous round must not count against this one.
    Records().SetRecordDataForDayInt(kDailyBlindBoxPopCount, 0);
    EXPECT_TRUE(ShowsBlindBoxButton());
    EXPECT_EQ(TakeOfferAfterResult(), HomeOffer::BlindBox);
    EXPECT_FALSE(Records().IsNewUser());
  }
}

TEST(CountDowns, ChristmasEndsOnTheComingSeventhOfJanuary) {
  // The count runs to midnight at the start of 7 January: from 18:30 on 24 December that is 13
  // days and 5.5 hours. Minutes are dropped, and so are the days once none are left.
  for (const auto& [now, text] : {std::pair{"2026-12-24T18:30:00", "13D05H"},
                                  {"2027-01-02T00:00:00", "05D00H"},
                                  {"2027-01-06T18:30:00", "05H"}}) {
    EXPECT_EQ(ChristmasCountDown(ParseLocalTime(now).value()), text);
  }
}

TEST(CountDowns, TheFreePeriodShowsAllTheTimeLeft) {
  // 3725 seconds are 3600 + 120 + 5. Below one hour the hours are left out, but minutes and
  // seconds always keep two digits.
  EXPECT_EQ(FreePeriodText(std::chrono::seconds(3725)), "1h02m05s");
  EXPECT_EQ(FreePeriodText(std::chrono::seconds(3599)), "59m59s");
  EXPECT_EQ(FreePeriodText(std::chrono::seconds(0)), "00m00s");
}

}  // namespace
}  // namespace lanefall
