/*
 * Checks the daily box of two songs from its draw to its reward. The draw comes from table rows
 * and is stored under the day's date, rounds add stars to the day they were stamped with, and four
 * stars grant a period of double time. Most tests move the wall clock and restart, because what
 * must hold is that the records, and not the memory of one run, decide what a day contains. The
 * box is shared, so Init or a refresh has to follow a change of date before its songs are read.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/global_func.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/base/random.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

class BlindBoxTest : public CoreTest {
 protected:
  // Songs 1 to 4 and 7 are locked; 4, 5 and 6 have the difficulty that widens a draw.
  void Catalogue(const std::string& listed,
                 const std::string& rows = "1|1|1\n2|2|1\n3|3|1\n4|1|2\n5|0|3\n6|4|2\n7|1|4") {
    // Row 46 carries the listed songs, parted by slashes. Both managers are reloaded below because
    // a test may swap the catalogue several times.
    texts["Tables/GlobalData"] = Table("Index|Value|StringValue\n46|0|" + listed + "\n47|30|");
    texts[SongDataManager::TableName()] = Table("SongId|UnlockType|Hard\n" + rows);
    GlobalDataManager::Instance().Reload();
    SongDataManager::Instance().Reload();
  }

  static DailyBlindBoxMgr& Box() { return DailyBlindBoxMgr::Instance(); }

  // The stamp comes first, since StoreRound credits the stamped day. The slot must be within the
  // current draw.
  static void PlayBoxSong(int slot, int stars) {
    Box().StampBoxDay();
    Box().StoreRound(Box().SongDataList()[slot], 100, stars);
  }

  // The time is set before Init, which picks the draw by the date.
  void RestartAt(std::string_view time) {
    Restart();
    SetNow(time);
    Box().Init();
  }
};

TEST_F(BlindBoxTest, DrawsTwoDifferentSongsAndPrefersLockedOnes) {
  const struct {
    const char* listed;
    int unlock;
    // Each slot's set must match exactly: a song that never turns up fails the case just as a
    // wrong one does.
    std::set<int> first, second;
  } cases[] = {
      {"1/2/3/3/x//99/5", 0, {1, 2, 3}, {1, 2, 3}},
      {"1/2/2", 0, {1, 2, 4}, {1, 2, 4}},
      {"", 0, {4}, {5, 6}},
      {"", 4, {4, 5, 6}, {4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    Catalogue(c.listed);
    if (c.unlock) GlobalFunc::MarkSongUnlocked(c.unlock);
    std::set<int> first, second;
    for (int seed = 0; seed < 200; ++seed) {
      // Fixed seeds keep the 200 draws the same on every run.
      Shared<Random>().Seed(seed);
      Box().GetSongTodaySongList();
      const std::vector<int>& songs = Box().SongDataList();
      ASSERT_EQ(songs.size(), 2u);
      ASSERT_NE(songs[0], songs[1]);
      first.insert(songs[0]);
      second.insert(songs[1]);
    }
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST_F(BlindBoxTest, DrawEndsWhenThePoolsCannotFillTheSlots) {
  // Song 7 is neither listed nor of the widening difficulty, so it cannot fill the second slot.
  Catalogue("", "5|0|3\n7|1|4");
  Box().Init();
  EXPECT_THAT(Box().SongDataList(), ElementsAre(5));

  Catalogue("", "7|1|4");
  Box().Init();
  EXPECT_THAT(Box().SongDataList(), ElementsAre());
  Object listener;
  Box().OnSongRefresh.Bind(&listener, [] { ADD_FAILURE() << "an empty box was announced as new"; });
  Box().RefreshDailyBox();
}

TEST_F(BlindBoxTest, KeepsAStoredDrawOnlyIfItIsSound) {
  Catalogue("1/2/3");
  // Neither song is in the list, yet the stored pair is kept: both exist and they differ.
  Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, "7/5");
  Box().Init();
  EXPECT_THAT(Box().SongDataList(), ElementsAre(7, 5));

  // In turn: not a number, an empty part, an unknown song, a repeat, one song too few and one too
  // many. Each is replaced in the record by a fresh draw from the list.
  for (const char* damaged : {"7/x", "7/", "7/99", "7/7", "7", "7/5/6"}) {
    Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, damaged);
    Box().Init();
    EXPECT_THAT(Records().GetRecordDataForDayStr(RecordKey::kHasSongRandom),
                testing::MatchesRegex("[123]/[123]"))
        << damaged;
  }
}

TEST_F(BlindBoxTest, FourStarsStartAPeriodThatOutlastsARestartAndMidnight) {
  Catalogue("1/2/3");
  RestartAt("2026-06-15T23:50:00");
  PlayBoxSong(0, 3);
  // A song keeps its best result, so the total stays 3 and not 4.
  PlayBoxSong(0, 1);
  EXPECT_EQ(Box().GetStarCount(), 3);
  EXPECT_FALSE(Box().GrantDoubleTime());
  PlayBoxSong(1, 1);
  EXPECT_TRUE(Box().GrantDoubleTime());
  // A day's box pays out once.
  EXPECT_FALSE(Box().GrantDoubleTime());

  RestartAt("2026-06-16T00:05:30");
  EXPECT_TRUE(Box().IsDoubleTime());
  // The period began at 23:50:00 and ends at 00:20:00, which leaves 14:30.
  EXPECT_EQ(Box().GetDailyBoxCountDown(), "14:30");
  EXPECT_EQ(Box().GetStarCount(), 0);

  // The new day's box adds its half hour to the one that is running.
  PlayBoxSong(0, 2);
  PlayBoxSong(1, 2);
  EXPECT_TRUE(Box().GrantDoubleTime());
  // 00:20:00 plus thirty minutes is 00:50:00, and that last second still counts.
  SetNow("2026-06-16T00:50:00");
  EXPECT_TRUE(Box().IsDoubleTime());
  SetNow("2026-06-16T00:50:01");
  EXPECT_FALSE(Box().IsDoubleTime());
  EXPECT_EQ(Box().GetDailyBoxCountDown(), "");
}

// A period granted under a later clock has not begun when the clock is put back a day, nor is it followed.
TEST_F(BlindBoxTest, APeriodHasNotBegunWhenTheClockIsPutBackADay) {
  Catalogue("1/2/3");
  RestartAt("2026-06-16T10:00:00");
  PlayBoxSong(0, 3);
  PlayBoxSong(1, 1);
  ASSERT_TRUE(Box().GrantDoubleTime());

  RestartAt("2026-06-15T10:00:00");
  EXPECT_FALSE(Box().IsDoubleTime());
  PlayBoxSong(0, 3);
  PlayBoxSong(1, 1);
  ASSERT_TRUE(Box().GrantDoubleTime());
  // Counted from now. Following the stored period, which ends at 10:30 the next day, would have
  // given far more.
  EXPECT_EQ(Box().GetDailyBoxCountDown(), "30:00");
}

TEST_F(BlindBoxTest, MidnightBringsNewSongsOnceAndARoundKeepsTheDayItStarted) {
  Catalogue("1/2/3");
  RestartAt("2026-06-15T23:59:54");
  Object listener;
  int refreshes = 0;
  Box().OnSongRefresh.Bind(&listener, [&] { ++refreshes; });
  Box().RefreshDailyBox();
  Box().StampBoxDay();
  EXPECT_FALSE(Box().IsOverRefresh());
  // The last five seconds before midnight already count as over.
  SetNow("2026-06-15T23:59:55");
  EXPECT_TRUE(Box().IsOverRefresh());

  SetNow("2026-06-16T00:00:01");
  // Stored after midnight but stamped before it, so the stars go to the 15th.
  Box().StoreRound(Box().SongDataList()[0], 100, 2);
  EXPECT_EQ(Box().GetStarCount("6/15/2026"), 2);
  EXPECT_EQ(Box().GetStarCount(), 0);
  EXPECT_EQ(Box().GetDailyBoxEndTime(), "23:59:59");
  Box().RefreshDailyBox();
  // The second call finds the day unchanged and announces nothing.
  Box().RefreshDailyBox();
  EXPECT_EQ(refreshes, 1);
}

// A round begun after midnight, from the result or an ad of the day before, counts for the new day's box only
// when that day's draw holds its song; otherwise it is an ordinary round.
TEST_F(BlindBoxTest, ARoundCountsForItsBoxDayOnlyWhenThatDaysDrawHoldsItsSong) {
  const struct {
    const char* start;
    const char* drawOfTheNextDay;
    int songId;
    bool forTheBox;
  } rounds[] = {
      {"2026-06-15T23:59:00", "", 1, true},    {"2026-06-15T23:59:00", "", 3, false},
      {"2026-06-16T00:00:30", "", 1, false},   {"2026-06-16T00:00:30", "3/4", 1, false},
      {"2026-06-16T00:00:30", "4/1", 1, true},
  };
  for (const auto& round : rounds) {
    SCOPED_TRACE(testing::Message() << round.start << " " << round.drawOfTheNextDay << " " << round.songId);
    Catalogue("1/2/3");
    Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, "1/2", "6/15/2026");
    Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, round.drawOfTheNextDay, "6/16/2026");
    RestartAt("2026-06-15T23:50:00");
    Box().SetIsPlayDailyBox(true);
    SetNow(round.start);
    Box().StampBoxDay();
    EXPECT_EQ(Box().RoundCountsForBox(round.songId), round.forTheBox);
    // Without this flag a round is ordinary, whatever the draw holds.
    Box().SetIsPlayDailyBox(false);
    EXPECT_FALSE(Box().RoundCountsForBox(round.songId));
  }
}

TEST_F(BlindBoxTest, TheClockPutBackBringsBackTheSongsOfThatDay) {
  Catalogue("1/2/3");
  Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, "1/2", "6/15/2026");
  Records().SetRecordDataForDayStr(RecordKey::kHasSongRandom, "3/4", "6/16/2026");
  RestartAt("2026-06-16T10:00:00");
  Object listener;
  int refreshes = 0;
  Box().OnSongRefresh.Bind(&listener, [&] { ++refreshes; });

  SetNow("2026-06-15T10:00:00");
  Box().RefreshDailyBox();
  Box().RefreshDailyBox();
  EXPECT_THAT(Box().SongDataList(), ElementsAre(1, 2));
  EXPECT_EQ(refreshes, 1);
  SetNow("2026-06-16T10:00:00");
  Box().RefreshDailyBox();
  EXPECT_THAT(Box().SongDataList(), ElementsAre(3, 4));
  EXPECT_EQ(refreshes, 2);
  // Going back and forth reads the stored draws and does not overwrite them.
  EXPECT_EQ(Records().GetRecordDataForDayStr(RecordKey::kHasSongRandom, "6/15/2026"), "1/2");
}

}  // namespace
}  // namespace lanefall
