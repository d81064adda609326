/*
 * Decodes the stretch of a clip that is asked for into a ring, weights it with a window and
 * transforms it into magnitudes. The ring and the weights are kept between calls, so a display
 * that follows the music decodes just the new samples.
 */
#include "engine/audio/spectrum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/audio/fft.h"

namespace lanefall::inline engine {
namespace {

// `at` runs from 0 to 1 across the window.
double Weight(SpectrumWindow window, double at) {
  // The cosine sums below reach 1 in the middle, where `at` is 0.5.
  const auto wave = [at](int cycles) { return std::cos(2 * std::numbers::pi * cycles * at); };
  switch (window) {
    case SpectrumWindow::Rectangular:
      break;
    case SpectrumWindow::Triangle:
      return 1 - std::abs(2 * at - 1);
    case SpectrumWindow::Hamming:
      return 0.54 - 0.46 * wave(1);
    case SpectrumWindow::Hann:
      return 0.5 - 0.5 * wave(1);
    case SpectrumWindow::Blackman:
      return 0.42 - 0.5 * wave(1) + 0.08 * wave(2);
    case SpectrumWindow::BlackmanHarris:
      return 0.35875 - 0.48829 * wave(1) + 0.14128 * wave(2) - 0.01168 * wave(3);
  }
  return 1;
}

}  // namespace

SpectrumAnalyser::SpectrumAnalyser(AudioClipPtr clip) : clip_(std::move(clip)), decoder_(*clip_) {}

void SpectrumAnalyser::Analyse(std::int64_t sample, SpectrumWindow window, std::span<float> bins) {
  const std::size_t size = 2 * bins.size();
  // No bins at all also ends here, since 0 has no single bit.
  if (!std::has_single_bit(size) || size > kLongestWindow) return;
  Decode(sample, sample + static_cast<std::int64_t>(size));
  ShapeWindow(window, size);
  for (std::size_t i = 0; i < size; ++i) values_[i] = ring_[(sample + i) % kRing] * weights_[i];
  FourierTransform(std::span(values_).first(size));
  // The upper half mirrors the lower for real input, so it is not read. A full-scale tone gives
  // half of `size` in its bin, which this division brings to 1.
  for (std::size_t i = 0; i < bins.size(); ++i) bins[i] = std::sqrt(std::norm(values_[i])) / bins.size();
}

void SpectrumAnalyser::Decode(std::int64_t from, std::int64_t to) {
  // A seek costs about as much as decoding a ring's worth, so shorter steps are decoded through.
  if (from < std::max(first_, next_ - kRing) || from > next_ + kRing) {
    decoder_.Seek(from);
    first_ = next_ = from;
  }
  const int channels = clip_->Channels();
  std::array<float, kBlock * 2> block;
  while (next_ < to) {
    // Whole blocks may run up to 255 samples past `to`. The ring holds twice the longest window,
    // so that does not overwrite the start of this one.
    decoder_.Read(std::span(block).first(kBlock * channels));
    for (int i = 0; i < kBlock; ++i) ring_[next_++ % kRing] = block[i * channels];
  }
}

void SpectrumAnalyser::ShapeWindow(SpectrumWindow window, std::size_t size) {
  // The size is 0 at first, so the first call does shape the window.
  if (std::exchange(shaped_, {window, size}) == std::pair(window, size)) return;
  for (std::size_t i = 0; i < size; ++i) {
    weights_[i] = static_cast<float>(Weight(window, static_cast<double>(i) / size));
  }
}

}  // namespace lanefall::inline engine
