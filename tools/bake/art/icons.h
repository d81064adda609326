#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/drawing.h"

namespace lanefall::bake {

// A white drawing for each line of `list`, which names an icon of the Material Icons font. Throws BakeError.
std::vector<Drawing> ReadIcons(const std::filesystem::path& list);

}  // namespace lanefall::bake
