#pragma once

#include <span>
#include <vector>

#include "core/tables/note_data.h"

namespace lanefall::inline play {

inline constexpr int kLaneCount = 4;

// What can be played of a chart, which may have come from anywhere. Each fault is logged.
//
// The round's `songNoteData` has been through this, so the field and the tiles may rely on it: every row has
// a known kind and a lane from 1 to 4, a hold ends after it starts, `TurningTrack` and `TurningTime` are
// equally long and stay on the lanes, and the last row alone has `isEndNote`.
std::vector<NoteData> PlayableChart(std::span<const NoteData> chart);

}  // namespace lanefall::inline play
