#include "analysis/signal/spectra.h"

#include <cmath>

namespace lanefall::inline analysis {

std::span<const Spectrum> SpectrumMaker::GetSpectra(const Windows& windows) {
  const auto [a, b, c, d] = windows;
  const std::span<Quad> values = values_;
  for (int i = 0; i < kWindowSize; ++i) values[i] = Quad{a[i], b[i], c[i], d[i]};
  fft_.RealFFT(values);

  for (int bin = 0; bin < kSpectrumBins; ++bin) {
    const Quad re = values[2 * bin + 2], im = values[2 * bin + 3];
    const Quad power = re * re + im * im;
    for (int window = 0; window < kQuadWidth; ++window) spectra_[window][bin] = power[window];
  }
  for (Spectrum& spectrum : spectra_)
    for (float& bin : spectrum) bin = std::sqrt(bin);
  return spectra_;
}

}  // namespace lanefall::inline analysis
