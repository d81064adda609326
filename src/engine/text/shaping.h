#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/color_tags.h"
#include "engine/text/fonts.h"

namespace lanefall::inline engine {

// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
  FontFace* face = nullptr;
  std::uint32_t id = 0;
  // The first character of its cluster: a letter with its marks, which is never split.
  std::uint32_t character = 0;
  float advance = 0;
  Vec2 offset{};
  // That of its tag.
  std::optional<Color> color;
  bool blank = false;
  bool startsCluster = false;
  // A line may be broken to its left. Known after `FindBreaks`.
  bool breakBefore = false;
  // The gap to its left is inside a phrase that runs against its paragraph. Known after `FindBreaks`.
  bool inOpposedPhrase = false;
};

// The glyphs of a text in visual order, from left to right, each from the first font that has it.
class ShapedText {
 public:
  struct Paragraph {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
  };

  // Does nothing when given what it already holds.
  void Shape(std::string_view text, Font font, bool readTags);
  void FindBreaks();

  std::span<const ShapedGlyph> Glyphs() const { return glyphs_; }
  // At least one, once shaped.
  std::span<const Paragraph> Paragraphs() const { return paragraphs_; }
  // The width and the characters of the glyphs from `begin` up to `end`, within one paragraph.
  float Width(std::size_t begin, std::size_t end) const;
  std::u32string_view Characters(std::size_t begin, std::size_t end) const;

 private:
  void ShapeParagraph(std::size_t begin, std::size_t end);

  std::string source_;
  Font font_ = Font::Regular;
  bool readTags_ = false;
  int fontGeneration_ = -1;
  bool breaksFound_ = false;
  ColoredText text_;
  std::vector<ShapedGlyph> glyphs_;
  std::vector<Paragraph> paragraphs_;
};

}  // namespace lanefall::inline engine
