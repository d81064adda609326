#pragma once

#include <filesystem>
#include <vector>

namespace lanefall::bake {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kOctave = 12;

// A note of the melody. Pitches are MIDI note numbers.
struct Note {
  int tick = 0;
  int ticks = 0;
  int pitch = 0;
};

// A chord symbol, which holds until the next. Its notes are pitch classes, with 0 for C.
struct Chord {
  int tick = 0;
  int bass = 0;
  std::vector<int> tones;

  bool Has(int pitch) const;
};

// What abc2midi makes of an ABC file with one voice and chord symbols, played once from top to bottom.
struct Notation {
  double quartersPerMinute = 0;
  int barTicks = 0;
  int beatTicks = 0;
  std::vector<Note> melody;
  std::vector<Chord> chords;
  // Where each "%%part" line falls, and last where the music ends.
  std::vector<int> partTicks;
};

// Every warning of abc2midi, such as a bar of the wrong length, is thrown as a fault of its line.
Notation ReadNotation(const std::filesystem::path& abc);

}  // namespace lanefall::bake
