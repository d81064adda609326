#pragma once

#include <array>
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

// One note of a chart as it is made and written; times in milliseconds from the song's start.
struct noteStruct {
  // The lanes of four notes in a row, by pattern; pattern 0 stands for lanes drawn at random.
  using Model = std::array<int, 4>;
  static constexpr int kModels = 7;

  noteStruct() = default;
  // A note that is to be taken out.
  explicit noteStruct(bool isDelet) : IsDelet(isDelet) {}
  // A tap, or a hold as long as two falls of a tile's length of `gap` seconds.
  noteStruct(int startTime, bool isHold, float gap, int line);
  noteStruct(int line, int startTime, int endTime, int id, int soundEffects, int background, int changeForm)
      : Line(line),
        StartTime(startTime),
        EndTime(endTime),
        Id(id),
        SoundEffects(soundEffects),
        Background(background),
        ChangeForm(changeForm) {}

  // From 0 to `kModels` - 1.
  static const Model& GetModel(int pattern);

  int Line = 0;  // 1 to 4, and 0 until the lanes are chosen
  int StartTime = 0;
  int EndTime = 0;  // of a hold; 0 for a tap
  int Id = kTapTileId;
  int SoundEffects = 0;
  int Background = 0;  // the cue for background 1 to 3, or 0
  int ChangeForm = 0;
  bool IsDelet = false;

  bool operator==(const noteStruct&) const = default;
};

// In the order of time, and empty when no onset is fit for a note. No note starts in the song's first or last
// second. The first is a tap in a middle lane; two notes carry a cue for the background, at about a third and
// two thirds of the song.
std::vector<noteStruct> MakeChart(std::span<const Onset> onsets, const ChartRules& rules, Random& random);

// Gives the notes their lanes: the first a tap in a middle lane, the others in groups of four, by a pattern
// that suits the lane before or at random, and never twice in one lane.
void CheckPointPos(std::vector<noteStruct>& notes, Random& random);

}  // namespace lanefall::inline analysis
