/*
 * Places a frame between its two nearest beats, and counts tempos over the whole grid.
 */
#include "analysis/rhythm/beat_grid.h"

#include <algorithm>
#include <cmath>

namespace lanefall::inline analysis {

float BeatGrid::BeatTimer(float frame) const {
  const int index = static_cast<int>(std::ceil(frame));
  const int next = NextBeatIndex(index);
  const int previous = PrevBeatIndex(index);
  // Both are the same beat up to the first one and beyond the last, and the division below would
  // be by zero.
  if (next == previous) return 0;
  // With beats at 100 and 120, frame 105 gives 0.25, while frame 120 gives 1, since the previous
  // beat lies strictly before it.
  return 1 - (static_cast<float>(next) - frame) / static_cast<float>(next - previous);
}

int BeatGrid::IsBeat(int index, int min) const {
  if (beats.empty()) return 0;
  const int left = NextBeatIndex(index) - index;
  if (left == 0) return 1;

  const Beat previous = PrevBeat(index);
  const int span = NextBeatIndex(index) - previous.index;
  if (previous.length * 0.5f < static_cast<float>(min)) return 0;
  if (left == span / 2) return 2;
  if (previous.length * 0.25f < static_cast<float>(min)) return 0;
  return left == span / 4 || left == span / 2 + span / 4 ? 4 : 0;
}

float BeatGrid::MainTempo() const {
  std::map<float, int> counts;
  for (const auto& [frame, beat] : beats) ++counts[beat.bpm];
  if (counts.empty()) return 0;
  // On a tie the lowest tempo wins, as the map is sorted by it.
  return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

}  // namespace lanefall::inline analysis
