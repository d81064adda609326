/*
 * Tests a local time against a season that wraps New Year, hence two bounds joined by `||`.
 */
#include "core/launch.h"

namespace lanefall::inline core {

bool IsChristmasTime(LocalTime now) {
  using namespace std::chrono;
  const year thisYear = year_month_day(floor<days>(now)).year();
  return now < local_days(thisYear / January / 5) || now > local_days(thisYear / December / 13);
}

}  // namespace lanefall::inline core
