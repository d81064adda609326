#pragma once

#include <string_view>

namespace lanefall::inline engine {

// The standard easing curves. Templates name them as they are written here: ease="OutBack".
// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InExpo,    OutExpo,    InOutExpo,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far a movement has come at time `t`: exactly 0 at t = 0 and 1 at t = 1, and maybe beyond them between.
float Eased(Ease ease, float t);

bool ParseField(std::string_view text, Ease& ease);

}  // namespace lanefall::inline engine
