#pragma once

namespace lanefall::inline core {
struct SongData;
}

// What a result adds to the player's statistics and to the analytics.
namespace lanefall::inline screens {

// Each of a player's first five results is reported by its number, if it is its song's first.
void CountResult(const SongData& song);
void ReportResultShown(const SongData& song);

}  // namespace lanefall::inline screens
