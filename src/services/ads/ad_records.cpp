/*
 * Writes the day counts and the start times of the ad cool-downs into the player's records, and
 * reads whether a first round was played.
 */
#include "services/ads/ad_records.h"

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"

namespace lanefall::inline services {

void CountToday(std::string_view dayRecord) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataForDayInt(dayRecord, records.GetRecordDataForDayInt(dayRecord) + 1);
}

// This time is written in a different format from the native one below, so each reader must parse
// its own.
void StartInterstitialCoolDown() {
  RecordDataMgr::Instance().SetRecordDataStr(RecordKey::kPrepareAdiTime, EnUs::InvariantDateTime(LocalNow()));
}

void StartNativeCoolDown() {
  RecordDataMgr::Instance().SetRecordDataStr(RecordKey::kNativeNormalCdRecord, EnUs::DateTime(LocalNow()));
}

bool HasPlayedFirstRound() {
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kIsPlayFirstGame) > 0;
}

}  // namespace lanefall::inline services
