#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace lanefall::inline engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// The edges of a sliced sprite, which keep their size while the middle stretches. In canvas units.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

// A named part of a texture.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{{0, 0}, {1, 1}};
  // Its natural size in canvas units.
  Vec2 size{};
  SpriteBorder border;

  // All of `texture`, at one unit a pixel; null for no texture.
  static SpritePtr Whole(TexturePtr texture);

  // The uv of a point given in fractions of the sprite from its bottom left corner.
  Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

// Finds the sprites that templates and materials name as "Atlas/sprite", reached as Shared<SpriteLibrary>().
class SpriteLibrary {
 public:
  // Set by whoever loads the atlases; answers null for what it does not have. The name is split at its last
  // '/'.
  std::function<SpritePtr(std::string_view atlas, std::string_view sprite)> resolver;

  // Null if there is no such sprite.
  SpritePtr Find(std::string_view name) const;
  // The same, for what must be there: a miss is a problem.
  SpritePtr Load(std::string_view name) const;
};

// "Atlas/sprite".
bool ParseField(std::string_view text, SpritePtr& value);
// The texture of that sprite, which should fill it.
bool ParseField(std::string_view text, TexturePtr& value);

}  // namespace lanefall::inline engine
