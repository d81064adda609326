#pragma once

#include <string>
#include <vector>

#include "bake/music/band.h"
#include "bake/music/score.h"

namespace lanefall::bake {

// A note as it is played, in seconds.
struct Stroke {
  double start = 0;
  double end = 0;
  int pitch = 0;
  int velocity = 0;
};

// All that one instrument plays in one figure.
struct Track {
  Instrument instrument;
  int level = 0;  // decibels beside the tune
  std::vector<Stroke> strokes;
};

using Arrangement = std::vector<Track>;

// Writes out every player's notes from the score's melody and chords.
Arrangement Arrange(const Score& score, const Band& band);

// A text that differs whenever the sound would.
std::string Fingerprint(const Arrangement& arrangement);

}  // namespace lanefall::bake
