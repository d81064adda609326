/*
 * Runs the daily free period and the daily free songs on top of two stores. The start time and the
 * song ids sit directly in the preferences, while the started, used and visit marks are day
 * records reached through `RecordDataMgr`. `SetIsLimitTimeStart` writes both sides, and the
 * queries combine them: the marks tell whether a period began, the stored time tells how far it
 * has run. Since day records change at midnight, a period still running is also looked up under
 * the day it began.
 */
#include "core/records/data_manager.h"

#include <optional>
#include <string>

#include "core/en_us.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/time/calendar.h"
#include "core/util/device_type_checker.h"
#include "engine/storage/preferences.h"
#include "platform/device.h"

namespace lanefall::inline core {
namespace {

using namespace RecordKey;

// Stands in for a date that is missing or does not parse. Lying far in the past, it lets
// `IsLimitTimeOver` answer true when nothing was ever started.
constexpr LocalTime kNever = std::chrono::local_days(std::chrono::year(2000) / 1 / 1);
constexpr int kNoSong = -1;
constexpr float kSmallestPadInches = 7;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
Preferences& Stored() { return Shared<Preferences>(); }

LocalTime StoredDate(std::string_view key) {
  return EnUs::ParseDateTime(Stored().GetString(key)).value_or(kNever);
}

// The key names the song but no day, so a played mark outlasts midnight until
// `SetDailyFreeSongPlayed` writes false for that id.
std::string PlayedKey(int songId) { return kDailyFreeSongIsPlayed + std::to_string(songId); }

// The day on which the period that is still running began, if that was before today. A save of an earlier
// version holds the start as a time of day, which reads as today's, and so never names an earlier day.
std::optional<std::string> CarriedOverStartDay() {
  const LocalTime start = DataManager::DailyLimitTimeFreeSongTime(), now = LocalNow();
  // With 30 minutes and a start at 23:50, a call at 00:10 gives yesterday's date. At 23:55 the day
  // is still the same, and at 00:21 the minutes have run out, so both give nothing.
  if (!IsNewerDay(now, start) || now > start + std::chrono::minutes(DataManager::LimitTimeMinutes()))
    return std::nullopt;
  return EnUs::ShortDate(start);
}

}  // namespace

const DataManager::StoredInt DataManager::EventFirstPlay{kEventFirstPlay};
const DataManager::StoredInt DataManager::EventFirstShowAdiSuccess{kEventFirstShowAdiSuccess};
const DataManager::StoredInt DataManager::EventFirstShowAdvSuccess{kFirstShowAdvSuccess};
const DataManager::StoredInt DataManager::EnterSettlementCount{kEnterSettlementCount};
// The song slots fall back to -1 instead of 0, so an empty slot holds the one value that the daily
// song tests refuse to match.
const DataManager::StoredInt DataManager::DailyFreeSongID{kDailyFreeSongID, kNoSong};
const DataManager::StoredInt DataManager::DailyFreeSongID2{kDailyFreeSongID2, kNoSong};
const DataManager::StoredInt DataManager::LastDayDailyFreeSongID{kLastDayDailyFreeSongID, kNoSong};
const DataManager::StoredInt DataManager::LastDayDailyFreeSongID2{kLastDayDailyFreeSongID2, kNoSong};

int DataManager::StoredInt::Get() const { return Stored().GetInt(key, fallback); }
void DataManager::StoredInt::Set(int value) const { Stored().SetInt(key, value); }

// Outside the ip region the configuration is not consulted at all.
bool DataManager::LimitTimeFreeSongSwitch() {
  return !Records().IsInIp() || ConfigInt(ConfigEntry::kFreePeriodInIpRegion) == 1;
}

// A period carried over from yesterday also blocks the banner, because `IsLimitTimeStart` counts
// it. Today's used mark is still unset in that case and would not block it.
bool DataManager::CanShowDailyLimitTimeBanner() {
  if (Records().IsInIp() || TodayUsedLimitTimeFree() || IsLimitTimeStart()) return false;
  const int visitsNeeded = Records().IsNewUser() ? LimitTimeFreeNewUserCount() : LimitTimeFreeOldUserCount();
  return Records().GetRecordDataForDayInt(kDailyEnterPrepareWndCount) >= visitsNeeded;
}

bool DataManager::IsLimitTimeStart() {
  if (Records().IsInIp()) return false;
  if (Records().GetRecordDataForDayInt(kDailyLimitTimeFreeIsStart) == 1) return true;
  // After midnight today's record is empty, so the flag is read from the day the period began. The
  // stored time alone is not enough: that day's flag must still be 1, so a period ended before
  // midnight stays ended.
  const std::optional<std::string> startDay = CarriedOverStartDay();
  return startDay && Records().GetRecordDataForDayInt(kDailyLimitTimeFreeIsStart, 0, *startDay) == 1;
}

void DataManager::SetIsLimitTimeStart(bool started) {
  // The time and both marks belong together: a started flag without its new time would be measured
  // against the previous start.
  const Preferences::Transaction together(Stored());
  if (started) {
    Stored().SetString(kDailyLimitTimeFreeSongTime, EnUs::DateTime(LocalNow()));
    Records().SetRecordDataForDayInt(kDailyUsedLimitTimeFree, 1);
  }
  // Passing false clears only this flag. The start time and the used mark remain, so ending a
  // period does not make the day's offer available again.
  Records().SetRecordDataForDayInt(kDailyLimitTimeFreeIsStart, started);
}

// A clock put back to a day whose period had begun finds a later start stored, which it has not reached.
bool DataManager::IsLimitTimeDuring() {
  const LocalTime start = DailyLimitTimeFreeSongTime(), now = LocalNow();
  // Both ends count as inside. For a start at 12:00 and 30 minutes, 12:30:00 is still running, and
  // `IsLimitTimeOver`, which compares with a strict `>`, turns true only after it.
  return IsLimitTimeStart() && start <= now && now <= start + std::chrono::minutes(LimitTimeMinutes());
}

// Looks at the clock alone, not at the started flag, so true does not imply that a period ran
// today.
bool DataManager::IsLimitTimeOver() {
  return LocalNow() > DailyLimitTimeFreeSongTime() + std::chrono::minutes(LimitTimeMinutes());
}

bool DataManager::TodayUsedLimitTimeFree() {
  return Records().GetRecordDataForDayInt(kDailyUsedLimitTimeFree) == 1;
}
LocalTime DataManager::DailyLimitTimeFreeSongTime() { return StoredDate(kDailyLimitTimeFreeSongTime); }
int DataManager::LimitTimeMinutes() { return ConfigInt(ConfigEntry::kFreePeriodMinutes); }
int DataManager::LimitTimeFreeNewUserCount() { return ConfigInt(ConfigEntry::kFreePeriodVisitsNewPlayer); }
int DataManager::LimitTimeFreeOldUserCount() { return ConfigInt(ConfigEntry::kFreePeriodVisitsOldPlayer); }

LocalTime DataManager::DailyFreeSongTime() { return StoredDate(kDailyFreeSongTime); }

bool DataManager::isDailyFreeSong(int songId) {
  // Without the first test, -1 would equal any unset slot and pass for a daily song.
  return songId != kNoSong && (songId == DailyFreeSongID.Get() || songId == DailyFreeSongID2.Get());
}

bool DataManager::isLastDayDailyFreeSong(int songId) {
  return songId != kNoSong &&
         (songId == LastDayDailyFreeSongID.Get() || songId == LastDayDailyFreeSongID2.Get());
}

bool DataManager::IsDailyFreeSongPlayed(int songId) { return Stored().GetInt(PlayedKey(songId)) == 1; }
void DataManager::SetDailyFreeSongPlayed(int songId, bool played) {
  Stored().SetInt(PlayedKey(songId), played);
}

std::string DataManager::GetSongType(int songId) {
  // Negative ids are settled before the daily lookup, so -1 is "diy" too.
  if (songId < 0) return "diy";
  return isDailyFreeSong(songId) ? "daily" : "normal";
}

int DataManager::EnterPrepareCount() { return Stored().GetInt(kEnterPrepareCount); }
void DataManager::SetEnterPrepareCount(int count) { Stored().SetInt(kEnterPrepareCount, count); }

std::string DataManager::GetCountryCode() {
  const std::string& country = Shared<Device>().Facts().country;
  return country.empty() ? "Error" : country;
}
std::string DataManager::GetSIMCountryCode() { return Shared<Device>().Facts().simCountry; }

std::string DataManager::Language() {
  const std::string system = SystemLanguage();
  // The system's language is only the fallback here. A stored language is returned as it is,
  // without checking it against the game's list.
  return Stored().GetString(kLanguage, LanguageManager::GetLangIndex(system) >= 0 ? system : "English");
}

bool DataManager::GetIsPadByPlatform() {
  return DeviceTypeChecker::DeviceDiagonalSizeInInches() >= kSmallestPadInches;
}

}  // namespace lanefall::inline core
