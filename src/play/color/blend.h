#pragma once

#include "engine/base/math.h"

// The layer blend modes of a paint program, for one channel: `a` is the base and `b` is blended into it.
// `half` is the value that counts as neutral. Nothing is clamped, and a division by zero is not guarded.
namespace lanefall::inline play {

inline constexpr float kNeutralGrey = 128 / 255.0f;

// A `percent` above 1 counts as 1.
float NormalFormula(float a, float b, float percent);
float MultiplyFormula(float a, float b);
float ColorBurnFormula(float a, float b);
float LinearBurnFormula(float a, float b);
float ScreenFormula(float a, float b);
float ColorDodgeFormula(float a, float b);
float LinearDodgeFormula(float a, float b);
float OverlayFormula(float a, float b, float half);
float SoftLightFormula(float a, float b, float half);
float HardLightFormula(float a, float b, float half);
float VividLightFormula(float a, float b, float half);

// A formula over all four channels; `rest` are its further arguments.
template <class... Rest>
Color Blended(Color a, Color b, float (*formula)(float, float, Rest...), Rest... rest) {
  return {formula(a.r, b.r, rest...), formula(a.g, b.g, rest...), formula(a.b, b.b, rest...),
          formula(a.a, b.a, rest...)};
}

}  // namespace lanefall::inline play
