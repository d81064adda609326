#include "engine/text/glyph_atlas.h"

#include <array>
#include <map>
#include <memory_resource>

#include <stb_rect_pack.h>

#include "engine/text/font_face.h"

namespace lanefall::inline engine {
namespace {

// A clear rim, drawn with the glyph, keeps its edges soft when it is scaled or turned.
constexpr int kRim = 1;
constexpr std::size_t kUsualIndexBytes = 256 * 1024;

}  // namespace

struct GlyphAtlas::Page {
  Page() { stbrp_init_target(&packer, kPageSide, kPageSide, skyline.data(), kPageSide); }

  TexturePtr texture = Texture::Coverage(kPageSide, kPageSide);
  stbrp_context packer;
  std::array<stbrp_node, kPageSide> skyline;
  // A digit that is first seen in the middle of a round costs no allocation.
  std::pmr::monotonic_buffer_resource memory{kUsualIndexBytes};
  std::pmr::map<Key, Glyph> glyphs{&memory};
};

GlyphAtlas::GlyphAtlas() : page_(std::make_unique<Page>()) {}
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph* GlyphAtlas::Get(const Key& key) {
  if (const auto found = page_->glyphs.find(key); found != page_->glyphs.end()) return &found->second;

  const GlyphBitmap bitmap = key.face->Rasterize(key.glyph, key.pixelSize, key.shift);
  if (bitmap.rows.empty()) return &page_->glyphs[key];

  stbrp_rect place{};
  place.w = bitmap.width + 2 * kRim;
  place.h = bitmap.height + 2 * kRim;
  if (!stbrp_pack_rects(&page_->packer, &place, 1)) return nullptr;
  page_->texture->WriteCoverage(place.x + kRim, place.y + kRim, bitmap.width, bitmap.rows);

  const Vec2 size(place.w, place.h), page(kPageSide);
  return &(page_->glyphs[key] = {
               .rect = Rect::At(Vec2(bitmap.left - kRim, bitmap.top - bitmap.height - kRim), size),
               .uv = Rect::At(Vec2(place.x, place.y) / page, size / page)});
}

void GlyphAtlas::StartNewPage() {
  page_ = std::make_unique<Page>();
  ++generation_;
}

const TexturePtr& GlyphAtlas::PageTexture() const { return page_->texture; }

}  // namespace lanefall::inline engine
