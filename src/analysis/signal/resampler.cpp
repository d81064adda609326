#include "analysis/signal/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lanefall::inline analysis {
namespace {

// A little below the lower of the two rates' highest frequency, so that nothing folds back.
constexpr double kPassedShare = 0.97;
// Input is read in pieces of this many samples.
constexpr std::int64_t kReadAhead = 4096;

double Sinc(double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

// Blackman's window over -1 to 1.
double Window(double x) {
  return 0.42 + 0.5 * std::cos(std::numbers::pi * x) + 0.08 * std::cos(2 * std::numbers::pi * x);
}

}  // namespace

std::int64_t SamplesAtAnalysisRate(std::int64_t samples, int sampleRate) {
  if (sampleRate <= 0) return 0;
  const std::int64_t divisor = std::gcd<std::int64_t>(kAnalysisRate, sampleRate);
  return samples * (kAnalysisRate / divisor) / (sampleRate / divisor);
}

Resampler::Resampler(int sampleRate, std::function<void(std::span<float>)> read)
    : read_(std::move(read)),
      up_(kAnalysisRate / std::gcd(kAnalysisRate, sampleRate)),
      down_(sampleRate / std::gcd(kAnalysisRate, sampleRate)),
      filter_(up_ * kTaps) {
  const double cutoff = kPassedShare * std::min(1.0, static_cast<double>(up_) / static_cast<double>(down_));
  for (std::int64_t phase = 0; phase < up_; ++phase) {
    const double fraction = static_cast<double>(phase) / static_cast<double>(up_);
    double taps[kTaps];
    double sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
      // Tap 0 is the input `kReach` - 1 samples before the moment.
      const double distance = static_cast<double>(tap - kReach + 1) - fraction;
      taps[tap] = std::abs(distance) >= kReach ? 0 : Sinc(cutoff * distance) * Window(distance / kReach);
      sum += taps[tap];
    }
    // Level sound stays exactly as loud.
    for (int tap = 0; tap < kTaps; ++tap) filter_[phase * kTaps + tap] = static_cast<float>(taps[tap] / sum);
  }
}

void Resampler::Read(std::span<float> samples) {
  for (float& sample : samples) {
    const std::int64_t moment = next_++ * down_;
    sample = At(moment / up_, static_cast<int>(moment % up_));
  }
}

float Resampler::At(std::int64_t input, int phase) {
  const std::int64_t first = input - kReach + 1;
  ReadUpTo(first + kTaps);
  // What lies behind the filter is not needed again.
  if (first - inputStart_ > kReadAhead) {
    input_.erase(input_.begin(), input_.begin() + (first - inputStart_));
    inputStart_ = first;
  }
  const float* values = &input_[first - inputStart_];
  const float* taps = &filter_[phase * kTaps];
  float sum = 0;
  for (int tap = 0; tap < kTaps; ++tap) sum += values[tap] * taps[tap];
  return sum;
}

void Resampler::ReadUpTo(std::int64_t input) {
  const std::int64_t held = inputStart_ + std::ssize(input_);
  if (input <= held) return;
  // Before the song there is silence, which the first read starts with.
  const std::int64_t silent = std::clamp<std::int64_t>(-held, 0, kReach);
  const std::int64_t count = std::max(input - held, kReadAhead);
  input_.resize(input_.size() + count);
  std::fill_n(input_.end() - count, silent, 0.0f);
  read_(std::span(input_).last(count - silent));
}

}  // namespace lanefall::inline analysis
