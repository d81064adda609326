/*
 * Reduces a chart to the moments at which its background style changes.
 */
#include "play/field/style_cues.h"

namespace lanefall::inline play {

std::deque<StyleCue> StyleCuesOf(std::span<const NoteData> chart) {
  std::deque<StyleCue> cues;
  for (const NoteData& note : chart) {
    // Backgrounds of 2, 0, 2, 3 give two cues, 2 and 3.
    if (note.Background <= 0 || (!cues.empty() && cues.back().style == note.Background)) continue;
    cues.push_back({note.StartTime / 1000.0, note.Background});
  }
  return cues;
}

}  // namespace lanefall::inline play
