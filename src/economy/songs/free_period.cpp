/*
 * Works out how long the free period still runs, from its start and length, and writes such a time
 * as text.
 */
#include "economy/songs/free_period.h"

#include <fmt/format.h>

#include "core/records/data_manager.h"
#include "core/time/calendar.h"

namespace lanefall::inline economy {

using std::chrono::minutes;
using std::chrono::seconds;

seconds FreePeriodLeft() {
  if (!DataManager::IsLimitTimeDuring()) return {};
  const LocalTime end = DataManager::DailyLimitTimeFreeSongTime() + minutes(DataManager::LimitTimeMinutes());
  // Cut to whole seconds: 90.7 seconds left give 90.
  return std::chrono::duration_cast<seconds>(end - LocalNow());
}

std::string SetTimeString(int n) { return fmt::format("{:02}", n); }

std::string FreePeriodText(seconds left) {
  // Splits 3725 seconds into 1, 2 and 5, which reads 1h02m05s. Hours are not wrapped into days:
  // 90000 seconds give 25h00m00s.
  const std::chrono::hh_mm_ss parts(left);
  const std::string minutes = fmt::format("{}m{}s", SetTimeString(static_cast<int>(parts.minutes().count())),
                                          SetTimeString(static_cast<int>(parts.seconds().count())));
  return parts.hours().count() > 0 ? fmt::format("{}h{}", parts.hours().count(), minutes) : minutes;
}

}  // namespace lanefall::inline economy
