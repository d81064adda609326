/*
 * Puts the values in bit-reversed order, then merges neighbouring transforms of length `half` into
 * ones twice as long until one spans them all.
 */
#include "engine/audio/fft.h"

#include <numbers>

namespace lanefall::inline engine {
namespace {

void ReverseIndexBits(std::span<std::complex<float>> values) {
  // `reversed` counts up with its carry running from the top bit down: among 8 values, 1, 2, 3 go
  // with 4, 2, 6.
  for (std::size_t i = 1, reversed = 0; i < values.size(); ++i) {
    std::size_t bit = values.size() / 2;
    for (; reversed & bit; bit /= 2) reversed ^= bit;
    reversed ^= bit;
    // Swaps each pair once; a second swap would undo it.
    if (i < reversed) std::swap(values[i], values[reversed]);
  }
}

// Spelled out, since the standard product also checks every result for infinities.
template <class T>
std::complex<T> Times(std::complex<T> a, std::complex<T> b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

void FourierTransform(std::span<std::complex<float>> values) {
  ReverseIndexBits(values);
  for (std::size_t half = 1; half < values.size(); half *= 2) {
    // Kept in double, because the repeated products gather rounding errors.
    const std::complex<double> turn = std::polar(1.0, -std::numbers::pi / static_cast<double>(half));
    std::complex<double> twiddle = 1;
    for (std::size_t k = 0; k < half; ++k, twiddle = Times(twiddle, turn)) {
      const std::complex<float> factor(twiddle);
      for (std::size_t i = k; i < values.size(); i += 2 * half) {
        const std::complex<float> odd = Times(values[i + half], factor);
        values[i + half] = values[i] - odd;
        values[i] += odd;
      }
    }
  }
}

}  // namespace lanefall::inline engine
