#pragma once

#include <vector>

#include "play/turning/turning_path.h"

namespace lanefall::inline play {

// The cross-sections at which a line of `width` along the middle of a hold changes its way, from the bottom
// up. Their offsets are in widths of the line. It does not follow the strip's round elbows, but crosses from
// lane to lane on one diagonal. A straight hold has none.
std::vector<VertexPair> LineRows(const TurningPath& path, float width);

// How far above its bottom edge the points of a hold stand, from the highest down. They are spread evenly
// between a fixed distance from either end; on a hold too short for that, what falls off the tile is cut
// away with it.
std::vector<float> PointHeights(float holdHeight);

}  // namespace lanefall::inline play
