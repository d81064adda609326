#pragma once

#include <span>
#include <vector>

#include "analysis/signal/quad.h"

namespace lanefall::inline analysis {

// The forward Fourier transform of real values, scaled by 1 / sqrt(length), of four signals at a time.
//
// Onsets are strict comparisons of sums of its results, so its rounding is part of what a song's onsets are:
// everything is single precision, the twiddle factors included, and the order of the operations matters.
class KessinFFT {
 public:
  // Throws std::invalid_argument unless the length is a power of two.
  explicit KessinFFT(int length);

  // In place, on `length` values. The result is packed: the terms of zero frequency and of half the rate,
  // then the real and the imaginary part of each bin from 1 on.
  void RealFFT(std::span<Quad> data) const;

 private:
  struct Twiddle {
    float re;
    float im;
  };

  // The transform of the values taken in pairs as complex numbers.
  void TableFFT(std::span<Quad> data) const;
  // Turns that into the transform of the real values.
  void Untangle(std::span<Quad> data) const;

  std::vector<std::pair<int, int>> reversalSwaps_;
  std::vector<Twiddle> passTwiddles_;
  std::vector<Twiddle> untangleTwiddles_;
};

}  // namespace lanefall::inline analysis
