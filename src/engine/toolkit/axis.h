#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace lanefall::inline engine {

// Indexes a Vec2. In templates "x" or "y".
enum Axis { kHorizontal, kVertical };

constexpr Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }
// The axis along which a movement mostly goes.
inline Axis MainAxis(Vec2 movement) {
  return std::abs(movement.x) > std::abs(movement.y) ? kHorizontal : kVertical;
}

// In templates one number for all sides, "x y", or "left top right bottom".
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  // Things are laid out from the left and from the top.
  float Before(Axis axis) const { return axis == kHorizontal ? left : top; }
  float After(Axis axis) const { return axis == kHorizontal ? right : bottom; }
  float Along(Axis axis) const { return Before(axis) + After(axis); }
};

// Where something lies in a larger box, as fractions from the box's top left.
// In templates "center", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left" or
// "bottom-right".
struct Alignment {
  float x = 0.5f, y = 0.5f;

  float Along(Axis axis) const { return axis == kHorizontal ? x : y; }
  bool operator==(const Alignment&) const = default;
};

inline constexpr Alignment kAlignCenter{0.5f, 0.5f};
inline constexpr Alignment kAlignLeft{0, 0.5f};
inline constexpr Alignment kAlignRight{1, 0.5f};
inline constexpr Alignment kAlignTop{0.5f, 0};
inline constexpr Alignment kAlignTopLeft{0, 0};

bool ParseField(std::string_view text, Axis& axis);
bool ParseField(std::string_view text, Padding& padding);
bool ParseField(std::string_view text, Alignment& alignment);

}  // namespace lanefall::inline engine
