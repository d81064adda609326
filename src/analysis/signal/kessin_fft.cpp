/*
 * Gets the spectrum of real values from a complex transform of half their length. The constructor
 * builds the swaps and both twiddle tables, and the transforms only read them, so the data must
 * have the length given there. Neighbouring values are first taken as one complex number and
 * transformed in place, then scaled, and at last separated into the bins of the real signal.
 */
#include "analysis/signal/kessin_fft.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace lanefall::inline analysis {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Through doubles, so that they round alike in every maths library.
float Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float InverseRoot(std::size_t n) { return static_cast<float>(std::pow(static_cast<double>(n), -0.5)); }

// The exchanges that move each of `count` values to the index with its bits reversed.
std::vector<std::pair<int, int>> ReversalSwaps(int count) {
  std::vector<std::pair<int, int>> swaps;
  // Counts upwards with the carry running down from the top bit: for 8 values, `reversed` goes 4,
  // 2, 6, 1, 5, 3, 7.
  for (int i = 1, reversed = 0; i < count; ++i) {
    int bit = count / 2;
    for (; reversed & bit; bit /= 2) reversed ^= bit;
    reversed ^= bit;
    // Each pair is listed once, as a second exchange would undo the first; 8 values need just (1,
    // 4) and (3, 6).
    if (i < reversed) swaps.emplace_back(i, reversed);
  }
  return swaps;
}

}  // namespace

KessinFFT::KessinFFT(int length) {
  if (length < 2 || !std::has_single_bit(static_cast<unsigned>(length)))
    throw std::invalid_argument(fmt::format("data length {} in FFT is not a power of 2", length));
  reversalSwaps_ = ReversalSwaps(length / 2);

  // The passes' factors lie end to end, 1, 2, 4 and so on, in the order in which `TableFFT` reads
  // them.
  for (int half = 1; half < length / 2; half *= 2) {
    const float angle = kPi / static_cast<float>(half);
    const float halfSine = Sin(angle / 2);
    // The real part is the cosine less 1, which keeps its precision for small angles; the
    // recurrence below adds `w` back to make up for it.
    const Twiddle step{-2 * halfSine * halfSine, Sin(angle)};
    Twiddle w{1, 0};
    for (int i = 0; i < half; ++i) {
      passTwiddles_.push_back(w);
      w = {w.re * step.re - w.im * step.im + w.re, w.im * step.re + w.re * step.im + w.im};
    }
  }

  const float angle = 2 * kPi / static_cast<float>(length);
  const Twiddle step{Cos(angle), Sin(angle)};
  // Starts at bin 1, because bin 0 needs no twiddle and is handled apart.
  Twiddle w = step;
  for (int i = 0; i < length / 4; ++i) {
    untangleTwiddles_.push_back(w);
    w = {w.re * step.re - w.im * step.im, w.re * step.im + w.im * step.re};
  }
}

void KessinFFT::RealFFT(std::span<Quad> data) const {
  TableFFT(data);
  const float complexScale = InverseRoot(data.size() / 2);
  const float realScale = InverseRoot(2);
  // Together the two factors make 1 / sqrt(length); joining them into one could change the
  // rounding.
  for (Quad& value : data) value = value * complexScale * realScale;
  Untangle(data);
}

void KessinFFT::TableFFT(std::span<Quad> data) const {
  // The swaps count complex values, so each moves a real part at twice its index and the imaginary
  // part after it.
  for (const auto& [a, b] : reversalSwaps_) {
    std::swap(data[2 * a], data[2 * b]);
    std::swap(data[2 * a + 1], data[2 * b + 1]);
  }

  const Twiddle* twiddle = passTwiddles_.data();
  for (std::size_t step = 2; step < data.size(); step *= 2) {
    for (std::size_t first = 0; first < step; first += 2) {
      const Twiddle w = *twiddle++;
      for (std::size_t k = first; k < data.size(); k += 2 * step) {
        const std::size_t j = k + step;
        // Copied out first, since both places are overwritten below.
        const Quad evenRe = data[k], evenIm = data[k + 1];
        const Quad oddRe = w.re * data[j] - w.im * data[j + 1];
        const Quad oddIm = w.im * data[j] + w.re * data[j + 1];
        data[j] = evenRe - oddRe;
        data[j + 1] = evenIm - oddIm;
        data[k] = evenRe + oddRe;
        data[k + 1] = evenIm + oddIm;
      }
    }
  }
}

void KessinFFT::Untangle(std::span<Quad> data) const {
  std::size_t low = 0, high = data.size();
  // Bins are solved in mirrored pairs from both ends inwards. For 16 values `low` goes 2, 4, 6, 8
  // and `high` 14, 12, 10, 8; in the last round they meet, and the writes through `high` stand.
  for (const Twiddle w : untangleTwiddles_) {
    low += 2;
    high -= 2;
    const Quad reSum = data[low] + data[high], reDifference = data[low] - data[high];
    const Quad imSum = data[low + 1] + data[high + 1], imDifference = data[low + 1] - data[high + 1];
    const Quad turnedRe = reDifference * w.im + imSum * w.re;
    const Quad turnedIm = imSum * w.im - reDifference * w.re;
    data[low] = 0.5f * (reSum + turnedRe);
    data[low + 1] = 0.5f * (imDifference + turnedIm);
    data[high] = 0.5f * (reSum - turnedRe);
    data[high + 1] = 0.5f * (turnedIm - imDifference);
  }
  // Both packed terms need the old first value, which the next line overwrites.
  const Quad first = data[0];
  data[0] = first + data[1];
  data[1] = first - data[1];
}

}  // namespace lanefall::inline analysis
