#pragma once

#include <array>
#include <span>
#include <vector>

namespace lanefall::inline analysis {

// Estimates the length and the phase of the beat from the last ten seconds of flux. Lengths are in ticks,
// four to a frame, and lie between 45 and 90: 160 down to 80 beats a minute at 44.1 kHz. Each run votes for
// lengths, and the votes carry over, so one odd passage does not change the tempo.
class BeatFinder {
 public:
  static constexpr int kTicksPerFrame = 4;
  static constexpr int kSignalFrames = 310;
  // The frames at each end of the signal that smoothing spoils. The phase counts from the first after them.
  static constexpr int kMarginFrames = 5;
  static constexpr int kShortestBeat = 45;
  using Signal = std::array<float, kSignalFrames>;

  void Run(Signal flux);

  // Below 45 until a length has won a vote.
  int BeatLength() const { return beatLength_; }
  bool HasBeat() const { return beatLength_ >= kShortestBeat; }
  // How many ticks before the signal's start the last beat fell.
  int Phase() const { return phase_; }

 private:
  static constexpr int kLongestBeat = 90;
  static constexpr int kLags = 600;
  static constexpr int kGaps = 2 * kLongestBeat;

  // Returns the lag that repeats best.
  int ScoreRepetitions(std::span<const float> signal);
  void ScoreGaps();
  std::vector<int> FindPeaks() const;
  // What stands in for the peaks of a signal that has none, or 0.
  int FallbackPeak(int bestRepetition) const;
  void Vote(const std::vector<int>& peaks);
  void FindPhase(std::span<const float> signal);

  // How like itself the signal is after each lag, and after all the multiples of a lag.
  std::array<float, kLags> repetitionScore_{};
  std::array<float, kGaps> gapScore_{};
  std::array<int, kLongestBeat + 1> beatHistogram_{};
  int beatLength_ = 0;
  int phase_ = 0;
};

}  // namespace lanefall::inline analysis
