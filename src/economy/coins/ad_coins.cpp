/*
 * Pays two kinds of ad coins into the same purse: one guarded by a record for each day, the other
 * unguarded, so that each call to GrantShortfallAdCoins pays again.
 */
#include "economy/coins/ad_coins.h"

#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline economy {

// From the row itself: the debug panel's overrides do not reach it.
int DailyAdCoins() {
  const GlobalData* row = GlobalDataManager::Instance().GetItem(ConfigEntry::kDailyAdCoins);
  // A missing row pays 0 coins, yet the grant below still marks the day as taken.
  return row ? static_cast<int>(row->Value) : 0;
}

bool AreDailyAdCoinsTaken(std::string_view day) {
  return RecordDataMgr::Instance().GetRecordDataForDayInt(RecordKey::kDailyAdGetCoin, 0, day) != 0;
}

bool GrantDailyAdCoins(std::string_view day) {
  if (AreDailyAdCoinsTaken(day)) return false;
  RecordDataMgr& records = RecordDataMgr::Instance();
  // The mark and the coins go into one write, so that a day is not stored as taken without its
  // coins.
  const Preferences::Transaction together(Shared<Preferences>());
  records.SetRecordDataForDayInt(RecordKey::kDailyAdGetCoin, 1, day);
  records.SetGame_Coin(records.Game_Coin() + DailyAdCoins());
  return true;
}

int ShortfallAdCoins() { return ConfigInt(ConfigEntry::kShortfallAdCoins); }

void GrantShortfallAdCoins() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetGame_Coin(records.Game_Coin() + ShortfallAdCoins());
}

}  // namespace lanefall::inline economy
