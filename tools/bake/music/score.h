#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/music/notation.h"

namespace lanefall::bake {

// One playing of a part. Ticks count from its first bar line, so the notes of a pickup have negative ones.
struct Section {
  int line = 0;                      // of its "%%play"
  std::vector<std::string> players;  // "instrument:figure"
  int style = 0;                     // above 0, the style of the skin that the play field takes here
  std::vector<Note> melody;
  std::vector<Chord> chords;
  int bars = 0;
  int barTicks = 0;
  int beatTicks = 0;
  double start = 0;  // seconds
  double quartersPerMinute = 0;
  double swing = 0.5;  // the share of a quarter that its first eighth takes

  int Ticks() const { return bars * barTicks; }
  double SecondsAt(int tick) const;
  const Chord& ChordAt(int tick) const;
};

// A lead sheet in ABC, with the order of its parts and who plays them: see content/songs/README.md.
struct Score {
  std::filesystem::path file;
  std::vector<Section> sections;

  // When the last bar ends.
  double Seconds() const { return sections.back().SecondsAt(sections.back().Ticks()); }
};

Score ReadScore(const std::filesystem::path& abc);

}  // namespace lanefall::bake
