/*
 * Checks the player's saved records by writing them through Records() and reading them back with
 * the typed getters, across restarts and changes of date. Some records add an id or a date to
 * their key, and a few tests read such keys straight from Preferences to pin the stored format.
 * Others listen for the events a change fires, or compare what InitRecordData leaves after a first
 * launch and a later one. SetNow and Step move the clock, so a day ends without waiting.
 */
#include "core/records/record_data_mgr.h"

#include "core/tables/global_data.h"
#include "engine/storage/preferences.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using RecordsTest = CoreTest;

TEST_F(RecordsTest, SurviveARestart) {
  Records().SetGame_Coin(120);
  Records().SetVibrate(false);
  Records().SetRecordDataFloat(kMusicAdjustOffset, 0.31f);
  Records().SetRecordDataStr(kDIYDataList, "{\"é\"}", 5);
  Records().SetRecordDataInt(kSongBestScore, 10, -8);
  Records().SetRecordDataInt(kSongBestScore, 20, -9);
  Records().SetRevenue(kTotalAdsRevenueFlag, 0.1 + 0.2);
  Restart();

  EXPECT_EQ(Records().Game_Coin(), 120);
  EXPECT_FALSE(Records().Vibrate());
  EXPECT_TRUE(Records().SoundEffect());
  EXPECT_FALSE(Records().LineMove());
  // Compared exactly, as the revenue below is: a float or double must come back from storage with
  // no rounding.
  EXPECT_EQ(Records().GetRecordDataFloat(kMusicAdjustOffset), 0.31f);
  EXPECT_EQ(Records().GetRecordDataStr(kDIYDataList, 5), "{\"é\"}");
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, -8), 10);
  EXPECT_EQ(Shared<Preferences>().GetInt("SongBestScore_-9"), 20);
  EXPECT_EQ(Records().GetRevenue(kTotalAdsRevenueFlag), 0.1 + 0.2);
}

TEST_F(RecordsTest, EachReaderGetsItsOwnDefaultAndOnlyADayRecordHoldsZero) {
  EXPECT_EQ(Records().GetRecordDataInt("a", 0, 3), 3);
  EXPECT_EQ(Records().GetRecordDataInt("a", 0, 4), 4);
  Records().SetRecordDataInt("a", 0);
  // A plain int record of zero reads as absent, so the caller's default 5 comes back, while the
  // day record below returns its stored 0.
  EXPECT_EQ(Records().GetRecordDataInt("a", 0, 5), 5);
  Records().SetRecordDataForDayInt("a", 0);
  EXPECT_EQ(Records().GetRecordDataForDayInt("a", 5), 0);
}

TEST_F(RecordsTest, DayRecordsStartAgainAtMidnight) {
  SetNow("2026-12-05T23:59:59");
  Records().SetRecordDataForDayInt(kADIDailyCount, 4);
  EXPECT_EQ(Shared<Preferences>().GetInt("ADIDailyCount_12/5/2026"), 4);
  // 23:59:59 plus 1.5 seconds is past midnight, so the key now carries the next date; yesterday's
  // 4 stays under its own.
  Step(1.5);
  EXPECT_EQ(Records().GetRecordDataForDayInt(kADIDailyCount), 0);
  EXPECT_EQ(Records().GetRecordDataForDayInt(kADIDailyCount, 0, "12/5/2026"), 4);
}

TEST_F(RecordsTest, CountsStopAtZeroAndChangesAreAnnounced) {
  Object listener;
  std::vector<std::string> heard;
  Records().OnCoinUpdate.Bind(&listener,
                              [&](int coins) { heard.push_back("coins " + std::to_string(coins)); });
  Records().OnSongUnlock.Bind(&listener, [&] { heard.push_back("unlock"); });
  Records().OnStarChanged.Bind(&listener, [&] { heard.push_back("stars"); });
  Records().SetGame_Coin(-5);
  Records().SetRecordDataInt(kUnlockSongList, 1, 1001);
  Records().SetRecordDataInt(kSongStarList, 2, 1001);
  // The return value is the raw sum, 2 - 5 = -3, but what is stored stops at 0.
  EXPECT_EQ(Records().SetRecordIntAddOne(kSongStarList, 1001, -5), -3);
  EXPECT_EQ(Records().GetRecordDataInt(kSongStarList, 1001), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"coins 0", "unlock", "stars", "stars"}));

  for (const int stars : {3, 5, 5}) Records().SetGame_Star(stars);
  // The repeated 5 changes nothing; had it counted, the previous number would now be 5 instead of
  // 3.
  EXPECT_EQ(Records().lastStarNum, 3);
}

TEST_F(RecordsTest, OnlyTheFirstLaunchStoresFirstValues) {
  const int defaultSkin = ConfigInt(ConfigEntry::kDefaultSkin);
  texts["Tables/SkinData"] = Table(fmt::format("SkinId|ClickEffectId\n{}|77", defaultSkin));
  SetNow("2026-12-05T15:00:00");
  Records().InitRecordData();
  EXPECT_TRUE(Launch::Instance().isFirst);
  EXPECT_TRUE(Records().IsNewUser());
  EXPECT_EQ(Records().SelectedSkinId(), defaultSkin);
  EXPECT_EQ(Records().GetRecordDataInt(kSelectedEffectSkin), 77);
  EXPECT_EQ(Records().GetRecordDataInt(kStartGameForRateCount), 1);
  EXPECT_EQ(Records().GetRecordDataFloat(kMusicAdjustOffset), ConfigValue(ConfigEntry::kDefaultMusicOffset));
  Records().SetRecordDataFloat(kMusicAdjustOffset, 0);
  Records().SetRecordDataInt(kIsGoRateUs, 1);

  Restart();
  // Nine hours after the first launch but on the next date, which is enough to stop being a new
  // user.
  SetNow("2026-12-06T00:00:01");
  Records().InitRecordData();
  EXPECT_FALSE(Launch::Instance().isFirst);
  EXPECT_FALSE(Records().IsNewUser());
  EXPECT_EQ(Records().GetRecordDataStr(kFirstLoginDay), "12/5/2026 12:00:00 AM");
  EXPECT_EQ(Records().GetRecordDataFloat(kMusicAdjustOffset, 0, 1), 0);
  EXPECT_EQ(Records().GetRecordDataInt(kStartGameForRateCount), 0);

  Records().SetRecordDataStr(kFirstLoginDay, "long ago");
  // A first login day that cannot be read as a date counts as new.
  EXPECT_TRUE(Records().IsNewUser());
}

}  // namespace
}  // namespace lanefall
