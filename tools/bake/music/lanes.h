#pragma once

#include "bake/music/chart.h"

namespace lanefall::bake {

// The two lanes that the left thumb covers.
constexpr bool IsLeftLane(int lane) { return lane <= Field::kLanes / 2; }

// Lays single tiles out as on a keyboard, with the higher notes to the right, except where that would make
// tiles overlap or give one thumb a fast run.
void AssignLanes(Chart& chart, const Field& field);

}  // namespace lanefall::bake
