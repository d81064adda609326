#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lanefall::inline engine {

// An index that cannot be read. The message names the atlas and the line.
struct AtlasError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the sprites of an atlas lie on its page. As text, it is a heading and then a line for each sprite,
// with tabs between the cells:
//
//   atlas   <pixels per unit>
//   <name>  <x> <y> <width> <height>  <left> <bottom> <right> <top>
//
// The rectangle is in pixels from the page's top left corner; the border is in canvas units. Whoever packs
// the page should repeat each sprite's outermost pixels once around it, or its edges blend with its
// neighbours.
struct AtlasIndex {
  struct Entry {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    SpriteBorder border;
  };

  float pixelsPerUnit = 1;
  std::vector<Entry> entries;

  // Throws AtlasError.
  static AtlasIndex Parse(std::string_view text, std::string_view atlasName);
  std::string ToText() const;
};

// Sprites that share one texture, and so one draw call. Any thread may make one.
class Atlas {
 public:
  // The two entries of an atlas's archive.
  static constexpr std::string_view kPageFile = "page.png";
  static constexpr std::string_view kIndexFile = "index.tsv";

  // Throws AtlasError when a sprite reaches beyond the page.
  Atlas(std::string name, const TexturePtr& texture, const AtlasIndex& index);
  // From the contents of the two files. Throws PictureError or AtlasError.
  static std::shared_ptr<const Atlas> Read(std::string name, std::string_view page, std::string_view index);

  const std::string& Name() const { return name_; }
  // Null if there is none of that name.
  SpritePtr GetSprite(std::string_view name) const;
  const std::map<std::string, SpritePtr, std::less<>>& Sprites() const { return sprites_; }

 private:
  std::string name_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

using AtlasPtr = std::shared_ptr<const Atlas>;

}  // namespace lanefall::inline engine
