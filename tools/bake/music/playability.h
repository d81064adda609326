#pragma once

#include <filesystem>

#include "bake/music/chart.h"

namespace lanefall::bake {

// Throws, as a fault of the line of `score` that made it, at the first tile that overlaps another, that two
// thumbs cannot reach in time, or that the game cannot show. A chart without a style cue is refused too.
void CheckPlayable(const Chart& chart, const Field& field, const std::filesystem::path& score);

}  // namespace lanefall::bake
