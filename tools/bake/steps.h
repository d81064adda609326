#pragma once

#include <iosfwd>

#include "bake/bake.h"

namespace lanefall::bake {

// Bakes all of the game's content. Answers whether it went well.
bool BakeGame(const BakeFolders& folders, std::ostream& report);

}  // namespace lanefall::bake
