#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/text/fonts.h"
#include "engine/text/shaping.h"

namespace lanefall::inline engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextStyle {
  Font font = Font::Regular;
  // The em, in canvas units.
  float size = 36;
  // Multiplies the distance between lines, which is otherwise 1.25 em in every script.
  float lineSpacing = 1;
  // Breaks lines that are wider than the box.
  bool wrap = false;
  // With `wrap`, a word wider than the box takes a line of its own, whole, rather than being broken.
  bool keepWords = false;
  // Cuts what is wider or higher than the box, and ends it in "…". The first line always stays.
  bool ellipsis = false;
  // Reads <color=#RRGGBB>…</color>.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

// A text broken into lines and glyphs, in canvas units.
//
// The text must already be in visual order (see `ToVisualOrder`): nothing is reordered or joined here. Keep a
// layout and `Set` it again. Only new text is shaped again, so trying sizes and widths is cheap, and a short
// text such as a score allocates nothing.
class TextLayout {
 public:
  // The box matters only to `wrap` and `ellipsis`. A character that no font has is a problem.
  void Set(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

  // The widest line by the height of all lines. An empty text is one line high.
  Vec2 Size() const { return size_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The characters of a line, counted from the top.
  std::string LineText(int line) const;
  // Whether `ellipsis` took something away.
  bool Truncated() const { return truncated_; }
  // Whether a word was wider than the box, so that `wrap` had to break inside it, or with `keepWords` let it
  // stick out.
  bool BrokeWord() const { return brokeWord_; }

  // Refills `mesh`, texture included, with a quad for each visible glyph, in `color` or in that of its tag.
  // `alignment` places the lines in `box`, from (0, 0) at its bottom left to (1, 1) at its top right.
  // `pixelsPerUnit` is the canvas's scale, which the glyphs are drawn sharp for.
  void BuildMesh(Mesh& mesh, const Rect& box, Vec2 alignment, float pixelsPerUnit,
                 Color color = kWhite) const;

 private:
  // Glyphs from `begin` up to `end`. Widths are in ems.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool rightToLeft = false;
    bool ellipsis = false;
  };

  void Wrap(const ShapedText::Paragraph& paragraph, float width, bool isOpposedPhrase = false);
  void AddLine(std::size_t begin, std::size_t end, bool rightToLeft);
  void Truncate(Vec2 box);
  void EndInEllipsis(Line& line, float width);
  float LineStep() const;
  bool AddGlyphs(Mesh& mesh, const Rect& box, Vec2 alignment, float pixelsPerUnit, Color color) const;

  TextStyle style_;
  ShapedText shaped_;
  ShapedText ellipsis_;
  std::vector<Line> lines_;
  Vec2 size_{};
  bool truncated_ = false;
  bool brokeWord_ = false;
};

// Changes when every text should be set and built again: the language changed, or the glyph atlas filled up
// and was started afresh. An older mesh still draws, but keeps the old atlas in memory.
int TextGeneration();

}  // namespace lanefall::inline engine
