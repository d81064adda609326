/*
 * Opens one font file twice, in FreeType to draw glyphs and in HarfBuzz to shape text. Both use
 * the same face index, so a glyph number from shaping names the same outline in Rasterize. Each
 * face has a FreeType library of its own, which the destructor frees along with the shaper.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/problems.h"

namespace lanefall::inline engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return static_cast<FT_F26Dot6>(pixels * 64); }

// HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so only the
// font is left to destroy.
hb_font_t* OpenShaper(const std::filesystem::path& file, int index) {
  hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(bytes, index);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(bytes);
  return font;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int index) {
  std::unique_ptr<FontFace> face(new FontFace);
  if (FT_Init_FreeType(&face->library_) ||
      FT_New_Face(face->library_, file.c_str(), index, &face->outlines_) ||
      !FT_IS_SCALABLE(face->outlines_)) {
    ReportProblem("unreadable font", file.string());
    return nullptr;
  }
  face->shaper_ = OpenShaper(file, index);
  return face;
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  // This also closes `outlines_`, which belongs to the library.
  FT_Done_FreeType(library_);
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

float FontFace::UnitsPerEm() const { return outlines_->units_per_EM; }

// A shift of 0.25 becomes 16 in FreeType's 64ths. With no resolution given FreeType takes 72 dpi,
// where a point is one pixel.
GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float pixelSize, float shift) {
  FT_Vector offset{ToFixed(shift), 0};
  FT_Set_Transform(outlines_, nullptr, &offset);
  // Unhinted, a glyph has the same shape and width at every scale, as the layout assumes.
  if (FT_Set_Char_Size(outlines_, 0, ToFixed(pixelSize), 0, 0) ||
      FT_Load_Glyph(outlines_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER)) {
    return {};
  }
  const FT_GlyphSlot slot = outlines_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // The span below has room for neither padding nor rows stored bottom first. A blank has a width
  // and pitch of 0 and gives an empty span.
  if (bitmap.pitch != static_cast<int>(bitmap.width)) return {};
  return {slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
          std::span(bitmap.buffer, bitmap.width * bitmap.rows)};
}

}  // namespace lanefall::inline engine
