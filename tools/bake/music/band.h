#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lanefall::bake {

// A General MIDI preset and its place on the stage.
struct Instrument {
  int bank = 0;
  int program = 0;
  int pan = 0;     // -100 to 100
  int reverb = 0;  // 0 to 127
  int early = 0;   // milliseconds by which it must start a note to be heard on time
};

// One drum's steps through a bar.
struct DrumLine {
  int key = 0;
  std::string steps;
};

// A way of playing along with a lead sheet. content/songs/figures.tsv explains the fields.
struct Figure {
  enum class Kind { kTune, kHarmony, kChords, kDrums };

  Kind kind = Kind::kTune;
  int level = 0;
  int pitch = 0;
  std::string steps;
  std::vector<DrumLine> drums;
  std::vector<DrumLine> opening;
  std::vector<DrumLine> fill;
};

// All that a score may call for, by name.
struct Band {
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Figure> figures;
};

// Reads instruments.tsv and figures.tsv of that folder.
Band ReadBand(const std::filesystem::path& folder);

}  // namespace lanefall::bake
