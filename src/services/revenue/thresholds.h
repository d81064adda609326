#pragma once

#include <optional>
#include <string_view>

#include "core/const.h"
#include "engine/base/ref.h"

// The file that says, for each country, what a day's ad revenue must reach for the player to be among its top
// 10, 20, 30, 40 and 50 per cent:  {"US": [0.9, 0.55, 0.35, 0.22, 0.14]}
namespace lanefall::inline services {

// Nothing unless it has a country, and each has five numbers that are written with a decimal point: 0.1 and
// 2.0 will do, 1e-1 and 2 will not. The reason for refusing a file is logged.
std::optional<Const::RevenueThresholds> ParseRevenueThresholds(std::string_view json);

// Puts the stored file into use, or failing that the built-in one, and asks the server for the latest.
void LoadRevenueThresholds(const Object* owner);
// Asks the server for the latest file. A valid answer takes the place of the one in use and is stored, unless
// `owner` has ended; an invalid one changes nothing.
void StartUpdateRevenueJson(const Object* owner);

}  // namespace lanefall::inline services
