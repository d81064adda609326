#pragma once

#include <array>
#include <span>
#include <vector>

#include "analysis/signal/kessin_fft.h"

namespace lanefall::inline analysis {

// Samples of one channel from one analysis frame to the next, and in the window that a frame looks at.
inline constexpr int kFrameSpacing = 1470;
inline constexpr int kWindowSize = 2048;
// Bin i is the frequency (i + 1) * sample rate / kWindowSize.
inline constexpr int kSpectrumBins = kWindowSize / 2 - 1;

using Spectrum = std::array<float, kSpectrumBins>;

// The one channel that is analysed. A full-scale tone in it reads about 31.7 in its bin.
inline float MixToMono(float left, float right) { return (left + right) * 0.5f * 1.4f; }

// Turns windows of the mix into magnitudes, with no window function. It owns its scratch, so each thread has
// its own, and allocates nothing once it is made.
class DIYUtil {
 public:
  using Windows = std::array<std::span<const float>, kQuadWidth>;

  // The spectrum of each window of `kWindowSize` values, good until the next call.
  std::span<const Spectrum> GetSpectra(const Windows& windows);

 private:
  // The magnitudes of a forward real transform, packed as it leaves them, without the zero-frequency and
  // half-rate terms.
  static std::span<const Quad> SpectrumMagnitude(std::span<Quad> transform);

  KessinFFT fft_{kWindowSize};
  std::vector<Quad> values_ = std::vector<Quad>(kWindowSize);
  std::array<Spectrum, kQuadWidth> spectra_{};
};

}  // namespace lanefall::inline analysis
