#pragma once

#include <deque>
#include <span>

#include "core/tables/note_data.h"

namespace lanefall::inline play {

// The moment of a song at which the field changes to another of the skin's styles, counted from 1.
struct StyleCue {
  double time = 0;
  int style = 0;

  bool operator==(const StyleCue&) const = default;
};

// A chart's cues in order, without those that repeat the one before.
std::deque<StyleCue> StyleCuesOf(std::span<const NoteData> chart);

}  // namespace lanefall::inline play
