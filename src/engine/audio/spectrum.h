#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <span>

#include "engine/audio/audio_player.h"
#include "engine/audio/mp3_decoder.h"

namespace lanefall::inline engine {

// Looks at a clip with a decoder of its own, so that it needs no output and never touches the mixer's thread.
class SpectrumAnalyser {
 public:
  explicit SpectrumAnalyser(AudioClipPtr clip);

  // The magnitudes of the first channel from `sample` on. A number of bins that it cannot give is left alone.
  void Analyse(std::int64_t sample, SpectrumWindow window, std::span<float> bins);

 private:
  static constexpr int kLongestWindow = 8192;
  static constexpr int kBlock = 256;
  static constexpr int kRing = 2 * kLongestWindow;

  void Decode(std::int64_t from, std::int64_t to);
  void ShapeWindow(SpectrumWindow window, std::size_t size);

  AudioClipPtr clip_;
  Mp3Decoder decoder_;
  // The latest of the samples from `first_` up to `next_`, each at its number modulo the size.
  std::array<float, kRing> ring_;
  std::int64_t first_ = 0;
  std::int64_t next_ = 0;
  std::array<float, kLongestWindow> weights_;
  std::pair<SpectrumWindow, std::size_t> shaped_{};
  std::array<std::complex<float>, kLongestWindow> values_;
};

}  // namespace lanefall::inline engine
