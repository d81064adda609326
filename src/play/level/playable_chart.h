#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/tables/note_data.h"

namespace lanefall::inline play {

inline constexpr int kLaneCount = 4;

// More tiles than this within one second are more than anyone can play.
inline constexpr int kMostTilesInASecond = 40;

// What can be played of a chart, which may have come from anywhere, to a song `songSeconds` long. Each fault
// is logged with the chart's name. Nothing, when the chart is busier than `kMostTilesInASecond` even once
// mended.
//
// The round's `songNoteData` has been through this, so the field and the tiles may rely on it: the rows are
// in the order of their start times, every row has a known kind and a lane from 1 to 4, lies within the song
// (from 0 to its end, a hold included) and has its turns within it, a hold ends after it starts and a tap
// when it starts, `TurningTrack` and `TurningTime` are equally long and stay on the lanes, a tile starts
// after the one before it in its lane has ended (or, after a hold, exactly where it ends, on top of it), no
// tile lies in a lane that a turning hold has turned into while it is there, and the last row alone has
// `isEndNote`.
std::vector<NoteData> PlayableChart(std::span<const NoteData> chart, double songSeconds,
                                    std::string_view name = "a chart");

}  // namespace lanefall::inline play
