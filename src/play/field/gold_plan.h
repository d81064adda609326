#pragma once

#include <vector>

#include "engine/base/random.h"

namespace lanefall::inline play {

// The lanes, 0 to 3, of one row of the gold rain.
using GoldRow = std::vector<int>;

// Deals `coins` into rows of one to four, most of them three wide.
std::vector<GoldRow> PlanGoldRain(int coins, Random& random);

}  // namespace lanefall::inline play
