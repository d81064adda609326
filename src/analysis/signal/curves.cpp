/*
 * Sums, smooths, stretches and correlates curves, and tests them for extremes. Smoothing rests on
 * the sum, whose clipping deals with the curve's ends. The correlation works on a padded copy, so
 * that its wide reads stay within memory.
 */
#include "analysis/signal/curves.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "analysis/signal/quad.h"

namespace lanefall::inline analysis {
namespace {

int SizeOf(std::span<const float> curve) { return static_cast<int>(curve.size()); }
bool HasNeighbours(std::span<const float> curve, int position) {
  return position > 0 && position + 1 < SizeOf(curve);
}

// Copying the bytes lets a quad start at any float, whatever its alignment.
Quad QuadAt(const float* values) {
  Quad quad;
  std::memcpy(&quad, values, sizeof quad);
  return quad;
}

}  // namespace

float Sum(std::span<const float> curve, int start, int end) {
  end = std::min(end, SizeOf(curve));
  float sum = 0;
  for (int i = std::max(start, 0); i < end; ++i) sum += curve[i];
  return sum;
}

void SmoothAt(std::span<float> curve, int position, int window) {
  if (position >= SizeOf(curve)) return;
  // The divisor stays the full window where the range is clipped, which pulls values near the ends
  // towards 0: at position 1 with a window of 4, two values are summed and divided by 4.
  curve[position] =
      Sum(curve, std::max(position - window / 2, 1), position + window / 2) / static_cast<float>(window);
}

void Smooth(std::span<float> curve, int window) {
  for (int position = 0; position < SizeOf(curve); ++position) SmoothAt(curve, position, window);
}

void StretchArray(std::span<const float> curve, std::span<float> stretched) {
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const std::size_t factor = stretched.size() / curve.size();
    for (std::size_t j = 0; j < factor; ++j) {
      const float share = static_cast<float>(j) / static_cast<float>(factor);
      // With a factor of 3, the values 2 and 5 give 2, 3 and 4; the 5 itself opens the next
      // stretch.
      stretched[i * factor + j] = curve[i] + share * (curve[i + 1] - curve[i]);
    }
  }
}

void Autocorrelate(std::span<const float> curve, std::span<float> sums) {
  // Many lags advance together, as each alone would wait on its own last addition. The longer lags of a group
  // run on into zeros, which add nothing.
  constexpr int kQuads = 8;
  constexpr int kLagsAtOnce = kQuads * kQuadWidth;
  std::vector<float> padded(curve.begin(), curve.end());
  // The furthest read starts at the curve's last value and spans one group of lags, so one group
  // of zeros is enough.
  padded.resize(curve.size() + kLagsAtOnce);

  for (int lag = 0; lag < SizeOf(sums); lag += kLagsAtOnce) {
    Quad group[kQuads]{};
    for (int j = 0; j + lag < SizeOf(curve); ++j) {
#pragma GCC unroll kQuads
      for (int quad = 0; quad < kQuads; ++quad)
        group[quad] += curve[j] * QuadAt(&padded[j + lag + quad * kQuadWidth]);
    }
    // The last group may reach past the lags asked for, and only the part that fits is copied.
    std::memcpy(&sums[lag], group, std::min(kLagsAtOnce, SizeOf(sums) - lag) * sizeof(float));
  }
}

bool IsPeak(std::span<const float> curve, int position) {
  // Strict on both sides, so a plateau has no peak.
  return HasNeighbours(curve, position) && curve[position] > curve[position - 1] &&
         curve[position] > curve[position + 1];
}

bool IsTrough(std::span<const float> curve, int position) {
  return HasNeighbours(curve, position) && curve[position] < curve[position - 1] &&
         curve[position] < curve[position + 1];
}

}  // namespace lanefall::inline analysis
