/*
 * Gives the tests two folder paths from the LANEFALL_SOURCE and LANEFALL_BAKED macros.
 */
#include "support/folders.h"

namespace lanefall {

std::filesystem::path SourceFolder() { return LANEFALL_SOURCE; }

std::filesystem::path BakedFolder() { return LANEFALL_BAKED; }

}  // namespace lanefall
