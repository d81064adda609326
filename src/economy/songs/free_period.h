#pragma once

#include <chrono>
#include <string>

// The clock of the daily period in which locked songs are free. `DataManager` starts and ends it.
namespace lanefall::inline economy {

// Zero while it is not running.
std::chrono::seconds FreePeriodLeft();
// A count of minutes or seconds, in two digits at least: "07".
std::string SetTimeString(int n);
// "07m05s", and "1h02m05s" once there are hours.
std::string FreePeriodText(std::chrono::seconds left);

}  // namespace lanefall::inline economy
