/*
 * Turns an atlas's text index and its page picture into sprites that share one texture. Parse
 * reads the index, the Atlas constructor checks it against the page and converts its pixel
 * rectangles, and Read joins the two steps. ToText writes the same layout that Parse accepts.
 */
#include "engine/render/atlas.h"

#include <sstream>

#include <fmt/format.h>

namespace lanefall::inline engine {
namespace {

constexpr std::string_view kHeading = "atlas";

// The name runs up to the first tab, so it may contain spaces. A missing or malformed number fails
// the line; cells after the ninth are ignored.
bool ReadEntry(const std::string& line, AtlasIndex::Entry& entry) {
  std::istringstream cells(line);
  SpriteBorder& border = entry.border;
  std::getline(cells, entry.name, '\t');
  cells >> entry.x >> entry.y >> entry.width >> entry.height;
  cells >> border.left >> border.bottom >> border.right >> border.top;
  return !cells.fail();
}

bool LiesOn(const Texture& page, const AtlasIndex::Entry& entry) {
  // Subtracting instead of adding x and width avoids integer overflow. On a page 100 wide, a
  // sprite at x 90 may be 10 wide but not 11.
  return entry.x >= 0 && entry.y >= 0 && entry.width > 0 && entry.height > 0 &&
         entry.width <= page.Width() - entry.x && entry.height <= page.Height() - entry.y;
}

}  // namespace

AtlasIndex AtlasIndex::Parse(std::string_view text, std::string_view atlasName) {
  const auto failure = [&](int line) {
    return AtlasError(fmt::format("cannot read line {} of the index of the atlas {}", line, atlasName));
  };
  AtlasIndex index;
  std::istringstream lines{std::string(text)};
  std::string line;
  if (!(lines >> line >> index.pixelsPerUnit) || line != kHeading || index.pixelsPerUnit <= 0)
    throw failure(1);

  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && !ReadEntry(line, index.entries.emplace_back())) throw failure(number);
  }
  return index;
}

std::string AtlasIndex::ToText() const {
  std::string text = fmt::format("{}\t{}\n", kHeading, pixelsPerUnit);
  for (const auto& [name, x, y, width, height, border] : entries) {
    text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", name, x, y, width, height, border.left,
                        border.bottom, border.right, border.top);
  }
  return text;
}

Atlas::Atlas(std::string name, const TexturePtr& texture, const AtlasIndex& index) : name_(std::move(name)) {
  // All entries are checked before the texture is changed, so a throw leaves it as it was.
  for (const AtlasIndex::Entry& entry : index.entries) {
    if (!LiesOn(*texture, entry)) {
      throw AtlasError(fmt::format("the sprite {} lies outside the page of the atlas {}", entry.name, name_));
    }
  }
  const Vec2 pageSize = texture->Size();
  // Neighbours would run together in the smaller copies.
  texture->mipmaps = false;

  for (const AtlasIndex::Entry& entry : index.entries) {
    const Vec2 pixels(entry.width, entry.height);
    // The index measures from the top of the page, the texture coordinates from the bottom: on a
    // page 256 high, a sprite at y 10 and 30 high starts at 256 - 10 - 30 = 216.
    const Vec2 corner(entry.x, pageSize.y - entry.y - entry.height);
    // If a name occurs twice, the later entry wins.
    sprites_[entry.name] =
        std::make_shared<Sprite>(Sprite{.name = entry.name,
                                        .texture = texture,
                                        .uv = Rect::At(corner / pageSize, pixels / pageSize),
                                        .size = pixels / index.pixelsPerUnit,
                                        .border = entry.border});
  }
}

AtlasPtr Atlas::Read(std::string name, std::string_view page, std::string_view index) {
  return std::make_shared<Atlas>(name,
                                 Texture::FromFile(std::string(page), fmt::format("{}/{}", name, kPageFile)),
                                 AtlasIndex::Parse(index, name));
}

SpritePtr Atlas::GetSprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace lanefall::inline engine
