/*
 * Follows the rules that open a song or hold something back for a time: buying with coins, the
 * daily free period, and the cool-downs before a native ad. The tests prepare records and the
 * clock, then ask GlobalFunc or DataManager. The free period rests on two records, a start flag
 * kept per day and a start time kept with its date, and several tests set them apart from each
 * other to see which one decides.
 */
#include "core/en_us.h"
#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/tables/song_data.h"
#include "core/time/calendar.h"
#include "engine/storage/preferences.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using namespace RecordKey;

class SongAccessTest : public CoreTest {
 protected:
  // Set in the constructor, which runs before the fixture's SetUp, so the tables are in place
  // before the game starts.
  SongAccessTest() { texts["Tables/GlobalData"] = Table("Index|Value\n94|100\n95|60\n108|15\n109|2\n110|3"); }
};

TEST_F(SongAccessTest, ASongIsPaidForOnce) {
  const SongData song{.SongId = 1005, .UnlockType = SongDataUnlockType::Coin, .UnlockNum = 300};
  Records().SetGame_Coin(299);
  EXPECT_FALSE(GlobalFunc::BuySongWithCoins(song));
  EXPECT_TRUE(GlobalFunc::IsSongLocked(song));
  // 299 + 1 meets the price of 300 exactly, which is enough and leaves 0.
  Records().SetGame_Coin(Records().Game_Coin() + 1);
  EXPECT_TRUE(GlobalFunc::BuySongWithCoins(song));
  EXPECT_EQ(Records().Game_Coin(), 0);
  EXPECT_FALSE(GlobalFunc::IsSongLocked(song));
  Records().SetGame_Coin(500);
  // A song already owned refuses a second purchase, so the 500 coins are not touched.
  EXPECT_FALSE(GlobalFunc::BuySongWithCoins(song));
  EXPECT_EQ(Records().Game_Coin(), 500);
}

TEST_F(SongAccessTest, TheFreePeriodComesOnceADayOutsideTheIpRegion) {
  SetNow("2026-06-15T15:00:00");
  Records().SetRecordDataForDayInt(kDailyEnterPrepareWndCount, 3);
  EXPECT_FALSE(DataManager::CanShowDailyLimitTimeBanner());
  LeaveIpRegion();
  EXPECT_TRUE(DataManager::CanShowDailyLimitTimeBanner());

  DataManager::SetIsLimitTimeStart(true);
  SetNow("2026-06-15T15:15:00");
  // The period lasts 15 minutes and its last second counts: 15:15:00 is in, 15:15:01 is out.
  EXPECT_TRUE(DataManager::IsLimitTimeDuring());
  SetNow("2026-06-15T15:15:01");
  EXPECT_FALSE(DataManager::IsLimitTimeDuring());
  DataManager::SetIsLimitTimeStart(false);
  // Ending the period does not give the day another one.
  EXPECT_FALSE(DataManager::CanShowDailyLimitTimeBanner());

  SetNow("2026-06-16T15:05:00");
  // 15:05 would fall inside yesterday's 15:00 to 15:15 if only the time of day were compared.
  EXPECT_FALSE(DataManager::IsLimitTimeDuring());
  Records().SetRecordDataForDayInt(kDailyEnterPrepareWndCount, 2);
  // Two entries are too few here, but suffice once the first login day below lies further back.
  EXPECT_FALSE(DataManager::CanShowDailyLimitTimeBanner());
  Records().SetRecordDataStr(kFirstLoginDay, "6/1/2026 12:00:00 AM");
  EXPECT_TRUE(DataManager::CanShowDailyLimitTimeBanner());
}

// The start is kept with its date, so the day's period runs to its end, and the new day's comes after it.
TEST_F(SongAccessTest, AFreePeriodBegunBeforeMidnightRunsItsMinutes) {
  LeaveIpRegion();
  SetNow("2026-06-15T23:55:00");
  Records().SetRecordDataForDayInt(kDailyEnterPrepareWndCount, 3);
  DataManager::SetIsLimitTimeStart(true);
  EXPECT_EQ(Shared<Preferences>().GetString(kDailyLimitTimeFreeSongTime), "6/15/2026 11:55:00 PM");

  // The new day's entries are counted in advance, so during the loop the running period alone
  // keeps the banner away.
  Records().SetRecordDataForDayInt(kDailyEnterPrepareWndCount, 3, "6/16/2026");
  for (const char* time : {"2026-06-16T00:01:00", "2026-06-16T00:10:00"}) {
    SetNow(time);
    EXPECT_TRUE(DataManager::IsLimitTimeDuring()) << time;
    EXPECT_FALSE(DataManager::CanShowDailyLimitTimeBanner()) << time;
  }
  SetNow("2026-06-16T00:10:01");
  EXPECT_FALSE(DataManager::IsLimitTimeDuring());
  EXPECT_TRUE(DataManager::CanShowDailyLimitTimeBanner());
}

// The clock put back to a day whose own period had begun: the start stored is a later one, so nothing runs.
TEST_F(SongAccessTest, AFreePeriodNeverRunsBeforeItsStart) {
  LeaveIpRegion();
  // Without this flag the rows of the 15th would be false merely because no period had begun that
  // day, and would not test the start time.
  Records().SetRecordDataForDayInt(kDailyLimitTimeFreeIsStart, 1, "6/15/2026");
  SetNow("2026-06-16T15:00:00");
  DataManager::SetIsLimitTimeStart(true);
  const struct {
    const char* time;
    bool during;
  } cases[] = {
      {"2026-06-15T10:00:00", false}, {"2026-06-15T23:59:59", false}, {"2026-06-16T14:59:59", false},
      {"2026-06-16T15:00:00", true},  {"2026-06-16T15:15:00", true},  {"2026-06-16T15:15:01", false},
  };
  for (const auto& c : cases) {
    SetNow(c.time);
    EXPECT_EQ(DataManager::IsLimitTimeDuring(), c.during) << c.time;
  }
}

// An earlier version kept a time of day alone, which still reads as today's.
TEST_F(SongAccessTest, AnOldSavesFreePeriodReadsAsBefore) {
  LeaveIpRegion();
  Shared<Preferences>().SetString(kDailyLimitTimeFreeSongTime, "11:50:00 PM");
  Records().SetRecordDataForDayInt(kDailyLimitTimeFreeIsStart, 1, "6/15/2026");
  SetNow("2026-06-15T23:56:00");
  EXPECT_TRUE(DataManager::IsLimitTimeDuring());
  // Eleven minutes after 23:50, but the new date has no start flag, and a bare time of day would
  // read as 23:50 of that date.
  SetNow("2026-06-16T00:01:00");
  EXPECT_FALSE(DataManager::IsLimitTimeStart());
}

TEST_F(SongAccessTest, NativeAdsWaitForBothCoolDowns) {
  // Puts one ad record the given number of seconds in the past and asks again. Records set by
  // earlier calls stay, so the third call fails on its own key while the first cool-down has
  // already run out.
  const auto shown = [](const char* key, int secondsAgo) {
    Records().SetRecordDataStr(key, EnUs::DateTime(LocalNow() - std::chrono::seconds(secondsAgo)));
    return GlobalFunc::IsNativeAdAllowed();
  };
  EXPECT_FALSE(shown(kPrepareAdiTime, 40));
  EXPECT_TRUE(shown(kPrepareAdiTime, 61));
  EXPECT_FALSE(shown(kNativeNormalCdRecord, 61));
  // A time that cannot be read does not hold the ad back.
  Records().SetRecordDataStr(kNativeNormalCdRecord, "not a date");
  EXPECT_TRUE(GlobalFunc::IsNativeAdAllowed());
  Records().SetRecordDataStr(kGameSIMCountry, "ru");
  // Both cool-downs let the ad through here, so the refusal comes from the SIM country.
  EXPECT_FALSE(GlobalFunc::IsNativeAdAllowed());
}

}  // namespace
}  // namespace lanefall
