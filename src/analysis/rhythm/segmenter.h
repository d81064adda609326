#pragma once

#include <map>
#include <optional>

#include "analysis/rhythm/analysis.h"
#include "analysis/rhythm/frame_marks.h"

namespace lanefall::inline analysis {

// The frames where a song passes into a louder or a quieter section. While there are none, every answer is
// zero.
struct SectionChanges {
  // By frame: the level that a rise ends on, or the negated level that a fall ends on.
  std::map<int, float> changes;

  bool IsChange(int index) const { return changes.contains(index); }
  // The change at or after a frame, and the one before it. Beyond an end, that end's change.
  int NextChangeIndex(int index) const { return NextMarkedFrame(changes, index); }
  int PrevChangeIndex(int index) const { return PrevMarkedFrame(changes, index); }
  float NextChange(int index) const { return changes.empty() ? 0 : changes.at(NextChangeIndex(index)); }
  float PrevChange(int index) const { return changes.empty() ? 0 : changes.at(PrevChangeIndex(index)); }

  bool operator==(const SectionChanges&) const = default;
};

// Follows a band's envelope, and marks the steepest point of each rise or fall that is large or long enough.
class Segmenter {
 public:
  // How far it stays behind the analysis, for the envelope to have settled.
  static constexpr int kLag = 350;

  // Takes the frames in order. One outside the song changes nothing.
  void DetectChanges(const AnalysisData& band, int index);

  const SectionChanges& Changes() const { return found_; }

 private:
  // A fall is a rise of the negated curves, with limits of its own.
  struct Trend {
    float sign;
    float openingSlope;
    // The least size of one that levels out; one that turns straight back needs more.
    float leastSize;
    // Set while one is under way.
    std::optional<int> start;
  };

  void Follow(Trend& trend, const AnalysisData& band, int index, float dif);

  Trend rise_{.sign = 1, .openingSlope = 0.05f, .leastSize = 12};
  Trend fall_{.sign = -1, .openingSlope = 0.08f, .leastSize = 15};
  float lastDif_ = 0;
  SectionChanges found_;
};

}  // namespace lanefall::inline analysis
