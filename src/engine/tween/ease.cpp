/*
 * Computes easing curves and reads their names. Only the accelerating form of each family is
 * written out, and Eased derives the other two from it by mirroring. An enumerator less one,
 * divided by three, gives the family, and the remainder gives the form, so the order of the enum
 * and of the tables must agree.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/base/math.h"

namespace lanefall::inline engine {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
// Gives about 0.001 at t = 0; Eased answers the two ends itself, so a movement still starts at
// exactly 0.
float InExpo(float t) { return std::exp2(10 * (t - 1)); }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return InExpo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Arcs of one parabola, each half as long as the one after it.
float InBounce(float t) {
  // Runs from 2.75 at the start down to 0 at the end, which is the sum of the arcs' spans: 1 + 1 +
  // 0.5 + 0.25.
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfLength) {
    return halfLength * halfLength - (x - middle) * (x - middle);
  };
  // An arc is negative outside its own span, so the largest is the one that counts. At t = 0.5, x
  // is 1.375 and the second arc gives about 0.23.
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// After `Linear`, the eases come in threes: a curve, its mirror image, and one then the other.
struct Family {
  std::string_view name;
  float (*in)(float);
};
constexpr std::array<Family, 8> kFamilies = {{{"Sine", InSine},
                                              {"Quad", InQuad},
                                              {"Cubic", InCubic},
                                              {"Quart", InQuart},
                                              {"Expo", InExpo},
                                              {"Back", InBack},
                                              {"Elastic", InElastic},
                                              {"Bounce", InBounce}}};
enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::array<std::string_view, kFormCount> kFormNames = {"In", "Out", "InOut"};
constexpr int kCurveCount = kFamilies.size() * kFormCount;
// Checks the count only; a new family must also take the same place in both lists.
static_assert(static_cast<int>(Ease::InOutBounce) == kCurveCount);

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // InOutCubic is 9, so `curve` is 8: family 2, Cubic, and form 2, InOut.
  const int curve = static_cast<int>(ease) - 1;
  const auto in = kFamilies[curve / kFormCount].in;
  switch (curve % kFormCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      // InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

bool ParseField(std::string_view text, Ease& ease) {
  ease = Ease::Linear;
  for (int curve = 0; curve < kCurveCount; ++curve) {
    const std::string_view form = kFormNames[curve % kFormCount];
    // "InOutBack" also starts with "In", but "OutBack" is no family, so the search goes on to the
    // right form.
    if (!text.starts_with(form) || text.substr(form.size()) != kFamilies[curve / kFormCount].name) continue;
    ease = static_cast<Ease>(curve + 1);
    return true;
  }
  return text == "Linear";
}

}  // namespace lanefall::inline engine
