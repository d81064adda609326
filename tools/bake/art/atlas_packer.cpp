/*
 * Draws sprites and packs them onto a single page. The pictures are rasterized first, because
 * their sizes in pixels decide the layout. BestLayout then tries one page width after another, and
 * Stamp copies each picture into its place together with a margin made from its own pixels.
 */
#include "bake/art/atlas_packer.h"

#include <algorithm>
#include <optional>
#include <set>

#include <stb_rect_pack.h>

#include "bake/art/rasterize.h"
#include "bake/bake_error.h"

namespace lanefall::bake {
namespace {

// On each side of a picture: one of 10 by 6 pixels takes a place of 14 by 10, and neighbours stand
// at least four pixels apart.
constexpr int kMargin = 2;
constexpr int kLongestSide = 4096;
constexpr int kWidthStep = 128;

struct Layout {
  int width = 0;
  int height = 0;
  std::vector<stbrp_rect> places;

  // Half the way round the page, which is least for one that is both tight and square.
  int Girth() const { return width + height; }
};

std::optional<Layout> LayOut(std::vector<stbrp_rect> places, int width) {
  stbrp_context packer;
  // With as many nodes as the page has columns, the packer can work to the exact pixel and need
  // not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, kLongestSide, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) return std::nullopt;
  // The packer was offered the greatest height allowed; the page ends where the lowest place does.
  int height = 0;
  for (const stbrp_rect& place : places) height = std::max(height, place.y + place.h);
  return Layout{width, height, std::move(places)};
}

std::optional<Layout> BestLayout(const std::vector<Picture>& pictures) {
  std::vector<stbrp_rect> places;
  for (const Picture& picture : pictures) {
    places.push_back({.w = picture.Width() + 2 * kMargin, .h = picture.Height() + 2 * kMargin});
  }
  std::optional<Layout> best;
  for (int width = kWidthStep; width <= kLongestSide; width += kWidthStep) {
    std::optional<Layout> layout = LayOut(places, width);
    // A page of 256 by 300 (556) beats one of 128 by 600 (728). On a tie the narrower page stays,
    // as it was tried first.
    if (layout && (!best || layout->Girth() < best->Girth())) best = std::move(layout);
  }
  return best;
}

// Beyond the picture, its nearest pixel.
Pixel Clamped(const Picture& picture, int x, int y) {
  return picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
}

// A clear pixel keeps its alpha of 0 and takes only the colour of the most opaque pixel around it.
// Filtering blends the colours of neighbours, so what a clear pixel holds would otherwise show
// along the edge.
Pixel Bled(const Picture& picture, int x, int y) {
  Pixel strongest = Clamped(picture, x, y);
  if (strongest.a > 0) return strongest;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Pixel neighbour = Clamped(picture, x + dx, y + dy);
      if (neighbour.a > strongest.a) strongest = neighbour;
    }
  }
  return {strongest.r, strongest.g, strongest.b, 0};
}

void Stamp(const Picture& picture, const stbrp_rect& place, Picture& page) {
  for (int y = 0; y < place.h; ++y) {
    for (int x = 0; x < place.w; ++x)
      page.At(place.x + x, place.y + y) = Bled(picture, x - kMargin, y - kMargin);
  }
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<Drawing>& sprites, float pixelsPerUnit) {
  std::set<std::string_view> names;
  std::vector<Picture> pictures;
  for (const Drawing& sprite : sprites) {
    if (!names.insert(sprite.name).second) {
      throw BakeError(sprite.file, sprite.line,
                      fmt::format("the atlas has a sprite \"{}\" already", sprite.name));
    }
    pictures.push_back(Rasterize(sprite, pixelsPerUnit));
  }
  const std::optional<Layout> layout = BestLayout(pictures);
  // An empty list always fits, so there is a first sprite to take the folder from.
  if (!layout) throw BakeError(sprites.front().file.parent_path(), "the sprites do not fit on one page");

  PackedAtlas atlas{Picture(layout->width, layout->height), {.pixelsPerUnit = pixelsPerUnit}};
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The packer sorts while it works but restores the order at the end, so place i belongs to
    // picture i.
    const stbrp_rect& place = layout->places[i];
    Stamp(pictures[i], place, atlas.page);
    // The index gives the picture itself, without its margin.
    atlas.index.entries.push_back({sprites[i].name, place.x + kMargin, place.y + kMargin, pictures[i].Width(),
                                   pictures[i].Height(), sprites[i].border});
  }
  return atlas;
}

}  // namespace lanefall::bake
