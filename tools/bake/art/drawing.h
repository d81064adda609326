#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace lanefall::bake {

// One picture, as plain SVG that stands on its own.
struct Drawing {
  std::string name;
  std::string svg;
  // In canvas units.
  Vec2 size{};
  SpriteBorder border;
  std::filesystem::path file;
  int line = 0;
};

// The pictures of an art source, with its variants and shorthands written out and the definitions of `shared`
// added. content/art/README.md describes the format. Throws BakeError.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const std::filesystem::path& shared);

}  // namespace lanefall::bake
