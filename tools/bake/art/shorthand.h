#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace lanefall::bake {

// What the art sources add to SVG, each rewritten here as plain SVG. All of these throw SvgError.

struct SvgError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Placeholders = std::map<std::string, std::string, std::less<>>;

// Replaces every "{name}" in the attributes and texts from `node` down.
void FillPlaceholders(pugi::xml_node node, const Placeholders& values);

// Writes out <repeat>, <scatter> and the paints linear(), across() and radial(), and sets the game's font.
void ExpandShorthands(pugi::xml_node svg);

// A renderer passes over a reference to nothing in silence, and the picture would just lack a piece.
void CheckReferences(pugi::xml_node svg);

// Numbers with blanks between them.
std::vector<float> ReadNumbers(std::string_view text);

}  // namespace lanefall::bake
