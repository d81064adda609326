/*
 * Reduces one band of a song's spectrum to curves and onsets, a frame at a time. The newest frame
 * supplies only its magnitude; the later steps work on older frames, at distances that let the
 * values they read on both sides be filled in first. Flux leads to onsets, and onsets to ranks,
 * while the repeatedly smoothed magnitude leads to peaks and troughs and from those to the
 * envelope. The steps share one data object, so the frames have to come in order.
 */
#include "analysis/rhythm/analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/signal/curves.h"
#include "analysis/signal/spectra.h"
#include "engine/base/log.h"

namespace lanefall::inline analysis {
namespace {

// The threshold looks 6 frames past the onset, so from 20 behind it reads no later than 14 behind,
// where the flux, 10 behind, is already known.
constexpr int kOnsetLag = 20;
// Ranking waits this long so that the onsets of the next 80 frames are there to compare with.
constexpr int kEnvelopeLag = 100;
constexpr int kSmoothingWindow = 10;

constexpr int kThresholdWindowSize = 6;
constexpr float kThresholdMultiplier = 1.9f;
constexpr float kLowestThreshold = 3;
constexpr float kHighestThreshold = 70;

constexpr int kHighestRank = 5;
// An onset with this many frames to itself on both sides ranks as if it were stronger than its neighbours.
constexpr int kRankReach = 25;

// What the flux must exceed to be an onset: more in a busy passage than in a calm one.
float Threshold(std::span<const float> flux, int frame) {
  const int first = std::max(0, frame - kThresholdWindowSize);
  const int last = std::min(static_cast<int>(flux.size()) - 1, frame + kThresholdWindowSize);
  float sum = 0;
  for (int i = first; i <= last; ++i) sum += std::abs(flux[i]);
  const float mean = sum / static_cast<float>(last - first);
  // A mean of 10 gives a threshold of 19. A mean of 1 would give 1.9 and is raised to 3, and a
  // mean of 50 would give 95 and is cut to 70.
  return std::clamp(mean * kThresholdMultiplier, kLowestThreshold, kHighestThreshold);
}

// The straight line through a curve's values at two frames; level when they are the same frame.
class LineThrough {
 public:
  LineThrough(std::span<const float> curve, int from, int to)
      : from_(from),
        value_(curve[from]),
        slope_(from == to ? 0 : (curve[to] - curve[from]) / static_cast<float>(to - from)) {}

  // Also goes on past the two frames: with 2 at frame 10 and 6 at frame 14 the slope is 1, and
  // frame 16 gets 8.
  float At(int frame) const { return value_ + slope_ * static_cast<float>(frame - from_); }

 private:
  int from_;
  float value_;
  float slope_;
};

}  // namespace

AnalysisData::AnalysisData(std::string name, int totalFrames)
    : name(std::move(name)),
      magnitude(totalFrames),
      flux(totalFrames),
      magnitudeSmooth(totalFrames),
      magnitudeAvg(totalFrames) {}

const Onset* AnalysisData::GetOnset(int index) const {
  // The binary search relies on the onsets being in frame order.
  const auto onset = std::ranges::lower_bound(onsets, index, {}, &Onset::index);
  return onset != onsets.end() && onset->index == index ? &*onset : nullptr;
}

Analysis::Analysis(const Band& band, int totalFrames)
    : start_(band.start), end_(band.end), data_(band.name, totalFrames) {
  // The end may equal kSpectrumBins, since the bin at the end is not part of the band.
  if (start_ < 0 || end_ < start_ || end_ > kSpectrumBins) {
    LogError(
        "Invalid range for analysis {}. Range must be within Spectrum (fftWindowSize/2 - 1) and start cannot "
        "come after end.",
        band.name);
  }
}

void Analysis::Analyze(std::span<const float> spectrum, int index) {
  // Near the start the lags stop at the earliest frame: with a lag of 20, index 5 gives frame 0
  // and index 50 gives frame 30.
  const auto behind = [index](int lag, int earliest = 0) { return std::max(index - lag, earliest); };
  if (index + 1 == std::ssize(data_.magnitude)) troughs_.newer = peaks_.newer = index;

  data_.magnitude[index] = data_.magnitudeSmooth[index] = Sum(spectrum, start_, end_);
  // At index 25 this writes flux 15, as magnitude 15 less magnitude 14. Frame 0 has none before it
  // and keeps a flux of 0.
  data_.flux[behind(kFluxLag)] = data_.magnitude[behind(kFluxLag)] - data_.magnitude[behind(kFluxLag + 1)];
  FindOnset(behind(kOnsetLag));
  RankOnset(behind(kEnvelopeLag));

  // Every frame is smoothed nine times, a window apart, before the envelope reads it.
  for (const int lag : {10, 20, 30}) SmoothAtFrame(behind(lag));
  for (const int lag : {40, 50, 60, 70, 80, 90}) SmoothAtFrame(behind(lag, 1));
  TraceEnvelope(behind(kEnvelopeLag, 1));
}

void Analysis::SmoothAtFrame(int frame) { SmoothAt(data_.magnitudeSmooth, frame, kSmoothingWindow); }

void Analysis::FindOnset(int frame) {
  if (IsPeak(data_.flux, frame) && data_.flux[frame] > Threshold(data_.flux, frame))
    data_.onsets.push_back({frame, data_.flux[frame]});
}

// The nearest pair of neighbours that the onset beats, or stands far from, gives its rank.
void Analysis::RankOnset(int frame) {
  const Onset* found = data_.GetOnset(frame);
  if (!found) return;
  std::vector<Onset>& onsets = data_.onsets;
  const auto position = found - onsets.data();
  Onset& onset = onsets[position];

  // Runs from far to near, so the nearest pair that qualifies has the last word: distance 5 gives
  // rank 1 and distance 1 gives rank 5. If none does, the rank stays 0.
  for (int distance = kHighestRank; distance >= 1; --distance) {
    if (position - distance < 1 || position + distance >= std::ssize(onsets)) continue;
    const Onset& before = onsets[position - distance];
    const Onset& after = onsets[position + distance];
    const bool isStronger = onset.strength > before.strength && onset.strength > after.strength;
    const bool isAlone = before.index < frame - kRankReach && after.index > frame + kRankReach;
    if (isStronger || isAlone) onset.rank = kHighestRank + 1 - distance;
  }
}

// Draws the stretch between two neighbouring extremes once the next one is known, so that both
// lines span it. With troughs at 10 and 30 and peaks at 20 and 40, frames 20 to 29 are drawn; a
// trough at 50 then allows 30 to 39.
void Analysis::TraceEnvelope(int frame) {
  if (IsTrough(data_.magnitudeSmooth, frame)) troughs_.Add(frame);
  if (troughs_.newer != troughs_.older && troughs_.newer < peaks_.newer)
    DrawEnvelope(peaks_.older, troughs_.newer);
  if (IsPeak(data_.magnitudeSmooth, frame)) peaks_.Add(frame);
  if (peaks_.newer != peaks_.older && peaks_.newer < troughs_.newer)
    DrawEnvelope(troughs_.older, peaks_.newer);
}

void Analysis::DrawEnvelope(int from, int to) {
  const LineThrough floor(data_.magnitudeSmooth, troughs_.older, troughs_.newer);
  const LineThrough ceiling(data_.magnitudeSmooth, peaks_.older, peaks_.newer);
  // The last frame is left out, as the next stretch begins with it.
  for (int frame = from; frame < to; ++frame)
    data_.magnitudeAvg[frame] = 0.5f * (floor.At(frame) + ceiling.At(frame));
}

}  // namespace lanefall::inline analysis
