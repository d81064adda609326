#pragma once

#include <string>

#include "engine/base/random.h"

namespace lanefall::inline play {

// Makes up a surname that sounds English, as "Thesley" or "McRee".
std::string GenerateSurname(Random& random);

}  // namespace lanefall::inline play
