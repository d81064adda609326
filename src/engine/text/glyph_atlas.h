#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace lanefall::inline engine {

class FontFace;

// One texture of glyphs, each drawn at the size it is shown at, reached as Shared<GlyphAtlas>(). Nothing is
// ever taken off a page: a full one is left to the meshes that still use it, and a new one is begun.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 2048;
  // Larger text is these glyphs, magnified.
  static constexpr float kLargestPixelSize = 256;

  struct Key {
    FontFace* face;
    std::uint32_t glyph;
    float pixelSize;
    // The fraction of a pixel that the pen stands right of a whole one.
    float shift;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    // In pixels from the pen; empty for a blank.
    Rect rect;
    Rect uv;
  };

  GlyphAtlas();
  ~GlyphAtlas();

  // Null when the glyph is new and the page has no room for it.
  const Glyph* Get(const Key& key);
  void StartNewPage();

  const TexturePtr& PageTexture() const;
  // Counts the new pages.
  int Generation() const { return generation_; }

 private:
  struct Page;

  std::unique_ptr<Page> page_;
  int generation_ = 0;
};

}  // namespace lanefall::inline engine
