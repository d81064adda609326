/*
 * Sorts the player by time since the first launch and by the day's value of a thousand
 * impressions. `MeasureDayEcpm` leaves that value in the shared `ecpm` field before it calls
 * `SetMaxReportKeywords`, which reads it there and sets no segment while it is 0 or less.
 */
#include "services/revenue/audience.h"

#include <algorithm>

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"
#include "platform/ad_mediation.h"

namespace lanefall::inline services {
namespace {

constexpr double kSecondsInDay = 24 * 60 * 60;
constexpr int kEcpmSegmentKey = 888;

// 1 below ten dollars, 2 below twenty, and so on up to 6.
int EcpmBucket(double ecpm) { return static_cast<int>(std::min(ecpm / 10, 5.0)) + 1; }

}  // namespace

std::string_view PlayerLifetime() {
  const auto age = RecordDataMgr::Instance().SecondsSinceFirstLaunch();
  return age >= kSecondsInDay ? "old" : "new";
}

void MeasureDayEcpm(double loadedRevenue) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const auto stored = EnUs::ParseDouble(records.GetRecordDataForDayStr(RecordKey::kEcpmReport));
  // The day's stored value wins over the ad just loaded. Without one, a revenue of 0.012 becomes
  // 12, which falls in bucket 2.
  records.ecpm = stored.value_or(loadedRevenue * 1000);
  // A value of 0 is not stored, so a later ad can still fix the day's.
  if (!stored && records.ecpm > 0)
    records.SetRecordDataForDayStr(RecordKey::kEcpmReport, EnUs::Number(records.ecpm));
  SetMaxReportKeywords();
}

void SetMaxReportKeywords() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  LogInfo("[MaxKeywords] lifetime:{},device:{},channel:{}", PlayerLifetime(),
          records.GetRecordDataInt(RecordKey::kAfRamReport),
          records.GetRecordDataStr(RecordKey::kAfChannelName));
  if (records.ecpm <= 0) return LogInfo("未上报ecpm");
  Shared<AdMediation>().SetSegment(kEcpmSegmentKey, {1, EcpmBucket(records.ecpm)});
  LogInfo("上报ecpm");
}

}  // namespace lanefall::inline services
