/*
 * Packs four windows into one array of Quads, so that a single transform gives four spectra, then
 * unpacks the lanes into one array per window.
 */
#include "analysis/signal/spectra.h"

#include <cmath>

namespace lanefall::inline analysis {

std::span<const Spectrum> DIYUtil::GetSpectra(const Windows& windows) {
  const auto [a, b, c, d] = windows;
  const std::span<Quad> values = values_;
  for (int i = 0; i < kWindowSize; ++i) values[i] = Quad{a[i], b[i], c[i], d[i]};
  fft_.RealFFT(values);

  const std::span<const Quad> bins = SpectrumMagnitude(values);
  for (int window = 0; window < kQuadWidth; ++window)
    for (int bin = 0; bin < kSpectrumBins; ++bin) spectra_[window][bin] = bins[bin][window];
  return spectra_;
}

// Each bin's magnitude takes the place of the transform's first values, which it has read by then.
std::span<const Quad> DIYUtil::SpectrumMagnitude(std::span<Quad> transform) {
  const std::span<Quad> bins = transform.first(kSpectrumBins);
  for (int bin = 0; bin < kSpectrumBins; ++bin) {
    // The first pair is skipped: bin 0 reads values 2 and 3, bin 1022 the last two, 2046 and 2047.
    // Reads stay ahead of the writes only while the loop runs upwards.
    const Quad re = transform[2 * bin + 2], im = transform[2 * bin + 3];
    const Quad power = re * re + im * im;
    bins[bin] = Quad{std::sqrt(power[0]), std::sqrt(power[1]), std::sqrt(power[2]), std::sqrt(power[3])};
  }
  return bins;
}

}  // namespace lanefall::inline analysis
