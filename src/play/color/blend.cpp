/*
 * Holds one arithmetic formula per blend mode, each for a single channel. The modes that take
 * `half` choose between a darkening and a lightening branch. Overlay chooses by the base and hard
 * light by the blended value, so one is the other with `a` and `b` swapped.
 */
#include "play/color/blend.h"

#include <algorithm>
#include <cmath>

namespace lanefall::inline play {
namespace {

// A `b` equal to `half` leaves the base as it is: 0.25 * 0.5 / 0.5 is 0.25.
float Darken(float a, float b, float half) { return b * a / half; }
float Lighten(float a, float b, float half) { return 1 - (1 - b) * (1 - a) / half; }

}  // namespace

float NormalFormula(float a, float b, float percent) {
  const float share = std::min(percent, 1.0f);
  return b * share + a * (1 - share);
}

float MultiplyFormula(float a, float b) { return a * b; }
// Results can leave the range 0 to 1: `a` 0.5 with `b` 0.25 gives -1.
float ColorBurnFormula(float a, float b) { return a - (1 - b) * (1 - a) / b; }
float LinearBurnFormula(float a, float b) { return a + b - 1; }
float ScreenFormula(float a, float b) { return 1 - (1 - b) * (1 - a); }
float ColorDodgeFormula(float a, float b) { return a + b * a / (1 - b); }
float LinearDodgeFormula(float a, float b) { return a + b; }

float OverlayFormula(float a, float b, float half) {
  return a <= half ? Darken(a, b, half) : Lighten(a, b, half);
}

float SoftLightFormula(float a, float b, float half) {
  return b <= half ? (1 - 2 * b) * a * a + b * a / half : (2 * b - 1) * std::sqrt(a) + (1 - b) * a / half;
}

float HardLightFormula(float a, float b, float half) {
  return b <= half ? Darken(a, b, half) : Lighten(a, b, half);
}

// Colour burn with 2b up to `half`, and colour dodge with 2b - 1 above it.
float VividLightFormula(float a, float b, float half) {
  return b <= half ? a - (1 - 2 * b) * (1 - a) / (2 * b) : a + (2 * b - 1) * a / (2 * (1 - b));
}

}  // namespace lanefall::inline play
