#pragma once

#include <span>

// Small operations on a curve: one value for each frame, bin or lag.
namespace lanefall::inline analysis {

// Of the values from `start` up to, but not including, `end`, in that order. Those outside the curve are 0.
float Sum(std::span<const float> curve, int start, int end);

// Replaces one value by the mean of the `window` values that begin half a window before it. The curve's first
// value counts as 0, like those outside it.
void SmoothAt(std::span<float> curve, int position, int window);
// Does that at each position in turn, so that a value sees those before it already smoothed.
void Smooth(std::span<float> curve, int window);

// Fills `stretched`, a whole number of times as long, with straight lines between the values. The part after
// the last value is left alone.
void StretchArray(std::span<const float> curve, std::span<float> stretched);

// For each lag, the sum of curve[j] * curve[j + lag] in the order of j.
void Autocorrelate(std::span<const float> curve, std::span<float> sums);

// Whether a value is strictly above, or below, both its neighbours. Never at an end.
bool IsPeak(std::span<const float> curve, int position);
bool IsTrough(std::span<const float> curve, int position);

}  // namespace lanefall::inline analysis
