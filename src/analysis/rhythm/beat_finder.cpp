/*
 * Estimates the length and the phase of the beat from a stretch of flux. The signal is smoothed,
 * trimmed and stretched, then compared with itself at growing lags. Lags that repeat well and
 * regularly become peaks, and the gaps between peaks vote for a beat length. The votes outlive a
 * run, so each run refines the earlier estimate, and its peak threshold depends on them. The phase
 * comes last, because it needs the length just voted for.
 */
#include "analysis/rhythm/beat_finder.h"

#include <algorithm>
#include <utility>

#include "analysis/signal/curves.h"

namespace lanefall::inline analysis {
namespace {

constexpr int kSmoothingWindow = 4;
// The lags among which the best repetition is sought, and the peaks.
constexpr int kFirstRepetition = 40;
constexpr int kLastRepetition = 594;
constexpr int kOffsets = 100;

// Once a length has this many votes, only clearer peaks count.
constexpr int kSettledVotes = 7;
constexpr float kOpenThreshold = 0.25f;
constexpr float kSettledThreshold = 0.425f;
constexpr float kStrongEcho = 0.75f;
constexpr int kShortestVotingGap = 4;
// Above this many votes all are cut back, so that a new tempo can still win.
constexpr int kMostVotes = 15;

// The same rhythm in another octave.
int Fold(int length, int least, int most) {
  while (length < least) length *= 2;
  while (length > most) length /= 2;
  // Between 30 and 80, a length of 10 comes out as 40 and one of 200 as 50. The length must be
  // above 0, since doubling 0 would never end.
  return length;
}

// The first of the highest values from `first` to `last`.
template <class Values>
int IndexOfHighest(const Values& values, int first, int last) {
  return static_cast<int>(std::max_element(values.begin() + first, values.begin() + last + 1) -
                          values.begin());
}

}  // namespace

void BeatFinder::Run(Signal flux) {
  constexpr int kUsedFrames = kSignalFrames - 2 * kMarginFrames;
  Smooth(flux, kSmoothingWindow);
  Smooth(flux, kSmoothingWindow);
  std::array<float, kUsedFrames * kTicksPerFrame> signal{};
  // From here on lengths and lags count ticks, kTicksPerFrame to a frame.
  StretchArray(std::span(flux).subspan(kMarginFrames, kUsedFrames), signal);

  const int bestRepetition = ScoreRepetitions(signal);
  ScoreGaps();
  std::vector<int> peaks = FindPeaks();
  if (peaks.empty()) peaks.push_back(FallbackPeak(bestRepetition));
  Vote(peaks);
  FindPhase(signal);
}

int BeatFinder::ScoreRepetitions(std::span<const float> signal) {
  Autocorrelate(signal, repetitionScore_);
  // A longer lag has fewer overlapping ticks to sum, so each sum is divided by their number;
  // otherwise short lags would win by size alone.
  for (int lag = 0; lag < kLags; ++lag)
    repetitionScore_[lag] = repetitionScore_[lag] / static_cast<float>(signal.size() - lag) * 10;

  const int best = IndexOfHighest(repetitionScore_, kFirstRepetition, kLastRepetition);
  // Makes the best repetition 1, so that the thresholds are shares of it. A silent signal scores 0
  // and is left as it is.
  if (const float bestScore = repetitionScore_[best]; bestScore != 0)
    for (float& score : repetitionScore_) score /= bestScore;
  return best;
}

void BeatFinder::ScoreGaps() {
  for (int gap = kShortestBeat; gap < kGaps; ++gap) {
    float sum = 0;
    for (int lag = gap; lag < kLags; lag += gap) sum += repetitionScore_[lag];
    // Divides by the number of multiples summed: with 600 lags, a gap of 50 takes 50 to 550, which
    // is 11 values, and 599 / 50 is 11.
    gapScore_[gap] = sum / static_cast<float>((kLags - 1) / gap);
  }
}

std::vector<int> BeatFinder::FindPeaks() const {
  const float threshold = beatHistogram_[beatLength_] < kSettledVotes ? kOpenThreshold : kSettledThreshold;
  std::vector<int> peaks;
  for (int lag = 1; lag <= kLastRepetition; ++lag) {
    const int gap = Fold(lag, kShortestBeat, kGaps - 1);
    // The 0 keeps a negative score and a negative regularity from multiplying into a pass. A score
    // of 0.6 with a regularity of 0.5 makes 0.3, enough for the open threshold but not for the
    // settled one.
    const float regularity = std::max({gapScore_[gap], gapScore_[gap / 2], 0.0f});
    if (IsPeak(repetitionScore_, lag) && repetitionScore_[lag] * regularity > threshold) peaks.push_back(lag);
  }
  return peaks;
}

// Trusts the best repetition only if half or twice its lag scores nearly as well. Otherwise a beat
// found earlier stands, as the 0 returned casts no vote; without one, the most regular gap is
// taken.
int BeatFinder::FallbackPeak(int bestRepetition) const {
  const auto echoes = [this](int lag) { return lag < kLags && repetitionScore_[lag] > kStrongEcho; };
  if (echoes(bestRepetition / 2) || echoes(bestRepetition * 2)) return bestRepetition;
  if (HasBeat()) return 0;
  const int bestGap = IndexOfHighest(gapScore_, kShortestBeat, kGaps - 2);
  return Fold(bestGap, kShortestBeat + 1, kLongestBeat);
}

void BeatFinder::Vote(const std::vector<int>& peaks) {
  int previous = 0;
  for (const int peak : peaks) {
    // The first peak is measured from 0, and a gap too short to vote still moves the starting
    // point: peaks at 50, 52 and 100 give gaps of 50, 2 and 48, of which the 2 is ignored.
    const int gap = peak - std::exchange(previous, peak);
    if (gap >= kShortestVotingGap) ++beatHistogram_[Fold(gap, kShortestBeat, kLongestBeat)];
  }
  // Starts at 1, so the length is never 0, by which FindPhase would divide. On a tie the shorter
  // length wins.
  beatLength_ = IndexOfHighest(beatHistogram_, 1, kLongestBeat);
  if (beatHistogram_[beatLength_] > kMostVotes)
    for (int& votes : beatHistogram_) votes = std::clamp(votes - kSettledVotes, 0, kSettledVotes);
}

// Lays a comb of beats over the signal at each offset, and takes the offset where it catches the most.
void BeatFinder::FindPhase(std::span<const float> signal) {
  const int size = static_cast<int>(signal.size());
  std::array<float, kOffsets> offsetScore{};
  for (int offset = 0; offset < kOffsets; ++offset) {
    for (int tick = offset; tick < size; tick += beatLength_) offsetScore[offset] += signal[tick];
    // Later offsets may fit fewer beats, so the mean is compared and not the sum.
    offsetScore[offset] /= static_cast<float>((size - offset) / beatLength_);
  }

  int best = 0;
  for (int offset = 1; offset < kOffsets; ++offset)
    if (IsPeak(offsetScore, offset) && offsetScore[offset] > offsetScore[best]) best = offset;
  // The ticks from the best offset to the next whole beat, from 1 to a full length: with a length
  // of 40, an offset of 95 leaves 15 and gives 25, while 80 gives 40.
  phase_ = beatLength_ - best % beatLength_;
}

}  // namespace lanefall::inline analysis
