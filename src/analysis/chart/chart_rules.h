#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/rhythm/analysis.h"
#include "core/tables/note_data.h"
#include "engine/base/random.h"

// How a song's onsets become a chart. The times come from the music; lanes, holds and doubles are drawn.
namespace lanefall::inline analysis {

struct ChartRules {
  // The song: the samples of one channel at the analysis rate, and the seconds.
  std::int64_t samples = 0;
  float length = 0;
  // The seconds in which a tap tile falls by its own length. Notes are further apart, and a hold lasts two.
  float gap = 0;
  float holdChance = 0;
  float doubleChance = 0;
};

// In the order of time, and empty when no onset is fit for a note. No note starts in the song's first or last
// second. The first is a tap in a middle lane; two notes carry a cue for the background, at about a third and
// two thirds of the song.
std::vector<NoteData> MakeChart(std::span<const Onset> onsets, const ChartRules& rules, Random& random);

}  // namespace lanefall::inline analysis
