#pragma once

#include "core/tables/note_data.h"

namespace lanefall::inline play {

// A hold pays 3 points, and 2 more for each fifth of a second beyond the first half, up to 9.
int HoldPoints(double heldSeconds);

// A tap pays 1 point and a hold its `HoldPoints`; a perfect hit pays double.
int HitPoints(ItemType kind, double heldSeconds, bool perfect);

// What a note pays when it is hit and, if a hold, held to its end.
int NotePoints(const NoteData& note, bool perfect);

}  // namespace lanefall::inline play
