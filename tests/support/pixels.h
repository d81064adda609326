#pragma once

#include <ostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/picture.h"

namespace lanefall {
inline namespace engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine

// A pixel of the colour 0xRRGGBB, give or take a renderer's rounding.
MATCHER_P(Shows, rgb, fmt::format("shows #{:06X}", rgb)) {
  const Pixel wanted = Pixel::From(Color::FromHex(rgb));
  return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 &&
         std::abs(arg.b - wanted.b) <= 2;
}

}  // namespace lanefall
