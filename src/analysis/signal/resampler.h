#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lanefall::inline analysis {

// The analysis counts in frames of a fixed number of samples at this rate, whatever the song's own rate.
inline constexpr int kAnalysisRate = 44100;

// How many samples of one channel a song of that many at `sampleRate` has once it is at `kAnalysisRate`.
std::int64_t SamplesAtAnalysisRate(std::int64_t samples, int sampleRate);

// Brings one channel from another rate to `kAnalysisRate`, through a windowed-sinc filter that passes the
// whole band that both rates carry. It works in single precision and always in the same order, so a song
// gives the same values on every run.
class Resampler {
 public:
  // `read` fills its argument with the next samples at `sampleRate`, and with silence after the end.
  Resampler(int sampleRate, std::function<void(std::span<float>)> read);

  // Fills `samples` with the next ones at `kAnalysisRate`.
  void Read(std::span<float> samples);

 private:
  // Input samples on each side of the moment that a sample is taken at.
  static constexpr int kReach = 16;
  static constexpr int kTaps = 2 * kReach;

  float At(std::int64_t input, int phase);
  void ReadUpTo(std::int64_t input);

  std::function<void(std::span<float>)> read_;
  // The rates, by their greatest common divisor: `up` output samples take the time of `down` input ones.
  std::int64_t up_;
  std::int64_t down_;
  // For each phase, the taps on the inputs before and after it.
  std::vector<float> filter_;
  // The input from `inputStart_` on; the song is silent before it starts.
  std::vector<float> input_;
  std::int64_t inputStart_ = -kReach;
  std::int64_t next_ = 0;
};

}  // namespace lanefall::inline analysis
