#pragma once

#include <optional>
#include <string_view>

#include "engine/base/clock.h"

namespace lanefall::inline core {

// The local date and time of Shared<Clock>().
LocalTime LocalNow();
LocalTime MidnightOf(LocalTime time);
double SecondsBetween(LocalTime from, LocalTime to);
// The seconds since a stored date, negative if it is still to come; nothing if the text is not a date.
std::optional<double> SecondsSince(std::string_view storedDate);
// Whether `time0` falls on a later calendar day than `time1`.
bool IsNewerDay(LocalTime time0, LocalTime time1);

}  // namespace lanefall::inline core
