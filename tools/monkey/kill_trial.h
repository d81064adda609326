#pragma once

#include <cstdint>

#include "platform/settings.h"

namespace lanefall::monkey {

// Runs the game in a process of its own, over and over on the same data, and kills it `kills` times at a
// random moment of a purchase, a download or a result. Throws when a start fails, when something that had
// been stored is gone, or when a price was stored without its goods or the goods without their price.
//
// It forks, so the caller must have no other thread.
void RunKillTrial(Settings settings, int kills, std::uint64_t seed);

}  // namespace lanefall::monkey
