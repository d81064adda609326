#pragma once

#include <optional>
#include <string_view>

#include "core/const.h"
#include "engine/base/ref.h"

// The file that says, for each country, what a day's ad revenue must reach for the player to be among its top
// 10, 20, 30, 40 and 50 per cent:  {"US": [0.9, 0.55, 0.35, 0.22, 0.14]}
namespace lanefall::inline services {

// Nothing unless it has a country, and each has five numbers that are written with a decimal point.
std::optional<Const::RevenueThresholds> ParseRevenueThresholds(std::string_view json);

// Puts the stored file into use, or failing that the built-in one, and asks the server for the latest. A
// valid answer takes its place and is stored, unless `owner` has ended.
void LoadRevenueThresholds(const Object* owner);

}  // namespace lanefall::inline services
