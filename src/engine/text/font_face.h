#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace lanefall::inline engine {

// The coverage of one glyph, the top row first. `left` and `top` are measured from the pen, y up.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::span<const std::uint8_t> rows;
};

// One face of a font file, which is mapped into memory rather than read.
class FontFace {
 public:
  // A file that is not a scalable font is a problem that names it, and gives null.
  static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int index = 0);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  bool Has(char32_t character) const;
  // Measures in font units.
  hb_font_t* Shaper() const { return shaper_; }
  float UnitsPerEm() const;

  // The glyph at an em of `pixelSize`, moved right by a fraction of a pixel. Good until the next call.
  GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift);

 private:
  FontFace() = default;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* outlines_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace lanefall::inline engine
