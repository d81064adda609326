#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace lanefall::inline engine {

// Mind that GLM leaves a vector without an initialiser undefined: write `Vec2 offset{};`.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// From `from` at t = 0 to `to` at t = 1, and on beyond them.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Where `value` lies between `from` and `to`, within 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Channels from 0 to 1; the alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A rectangle from its bottom left corner to its top right one.
struct Rect {
  Vec2 min{}, max{};

  static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// A transform of the plane: where the two unit vectors and the origin go.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  // A transform that flattens the plane has no inverse, and gives one that maps everything to the origin.
  Affine Inverse() const;
  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

}  // namespace lanefall::inline engine
