/*
 * Reads hex colours, and builds, inverts and applies transforms of the plane.
 */
#include "engine/base/math.h"

#include <array>
#include <charconv>

namespace lanefall::inline engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  // Up to four digits means one for each channel: "#F80" gives 15, 8 and 0 out of 15, so 1, 0.533
  // and 0, and the alpha keeps its 1.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, so a pointer short of the end
    // means bad input.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = value / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // Needs the inverse axes, so it comes after them. With a scale of 2 and an origin at 6, the
  // inverse scales by 0.5 and moves by -3, which takes 6 back to 0.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = *this * rect.Center();
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values give the farthest corner on each axis without visiting all four. A 4 by 2
  // rectangle turned by 90 degrees has a half size of (2, 1) and a reach of (1, 2).
  const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
  return {center - reach, center + reach};
}

}  // namespace lanefall::inline engine
