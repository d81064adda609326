#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lanefall::inline play {

// A scene has this many sets of colours.
inline constexpr int kColorVariants = 3;

// What a row of a colour file colours. Any other number colours nothing.
enum class ColorType {
  Fog = 1,
  Light = 2,
  Materials = 3,        // of the group's records
  ListedFirst = 4,      // the first colour of the particles that the controller lists
  ListedSecond = 5,     // their second colour
  OneMaterial = 6,      // the record's `materialIndex`
  Alpha = 7,            // of the group's materials; at 0 its nodes are hidden
  ParticlesFirst = 8,   // the first start colour of the group's particles
  ParticlesSecond = 9,  // their second
  AlphaAtOnce = 10,     // as `Alpha`, but never faded
  Background = 11,      // of the main camera
};

// One row of a colour file.
struct ColorReader {
  // The group that it colours.
  std::string name;
  // Of the materials, for the types that colour them.
  std::string property;
  ColorType type{};
  std::array<Color, kColorVariants> colorList;
};

struct ColorAndProperty {
  Color color;
  std::string property;
};

// "RRGGBB", or "A-HH" for black with that alpha.
std::optional<Color> ChangeStrToColor(std::string_view cell);

// Reads a heading line and then rows of name, property, type and three colours, which tabs or commas part.
// Empty cells do not count, so every row names a property. A row that cannot be read is logged and left out,
// and a name that comes twice ends the file.
std::vector<ColorReader> ParseColorFile(std::string_view text);

}  // namespace lanefall::inline play
