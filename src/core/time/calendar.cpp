/*
 * Answers questions about local dates, taking the present from `LocalNow`.
 */
#include "core/time/calendar.h"

#include "core/en_us.h"
#include "engine/base/registry.h"

namespace lanefall::inline core {

LocalTime LocalNow() { return Shared<Clock>().Now(); }
LocalTime MidnightOf(LocalTime time) { return std::chrono::floor<std::chrono::days>(time); }
double SecondsBetween(LocalTime from, LocalTime to) {
  return std::chrono::duration<double>(to - from).count();
}

std::optional<double> SecondsSince(std::string_view storedDate) {
  const std::optional<LocalTime> then = EnUs::ParseDateTime(storedDate);
  if (!then) return {};
  return SecondsBetween(*then, LocalNow());
}

// Compares dates, not spans: 00:01 is newer than 23:59 the evening before, but 23:59 is not newer
// than 00:01 of the same day.
bool IsNewerDay(LocalTime time0, LocalTime time1) { return MidnightOf(time0) > MidnightOf(time1); }

}  // namespace lanefall::inline core
