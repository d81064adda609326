#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/toolkit/graphic.h"

namespace lanefall::inline engine {

// A text in its node's rectangle, given in visual order and with colour tags.
//
// Unless told otherwise it is centred, wraps, and shrinks when it does not fit, down to 60 % of its size. One
// line is never too high, and a side of length 0 sets no limit.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(long long number);

  Font GetFont() const { return style_.font; }
  void SetFont(Font font) { Restyle(style_.font, font); }
  float FontSize() const { return style_.size; }
  void SetFontSize(float size) { Restyle(style_.size, size); }
  // The size below which it does not shrink. At or above the font size, it never shrinks.
  float MinFontSize() const;
  void SetMinFontSize(float size) { Restyle(minSize_, std::optional(size)); }
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float factor) { Restyle(style_.lineSpacing, factor); }
  bool Wraps() const { return style_.wrap; }
  void SetWrap(bool wrap) { Restyle(style_.wrap, wrap); }
  // A word wider than the box keeps a line of its own, and the text shrinks until it fits, below its smallest
  // size if it must.
  void SetKeepWords(bool keep) { Restyle(style_.keepWords, keep); }
  // Ends what does not fit in "…". Such a text shrinks only if it has been given a smallest size.
  void SetEllipsis(bool ellipsis) { Restyle(style_.ellipsis, ellipsis); }
  void SetRichText(bool readTags) { Restyle(style_.richText, readTags); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }

  // A clear colour takes either away.
  void SetShadow(Color color, Vec2 offset);
  void SetOutline(Color color, float width);

  // At the full font size: the width without wrapping, and the height at the node's present width.
  float PreferredWidth();
  float PreferredHeight();
  float PreferredSize(Axis axis) override {
    return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
  }
  // The size that it is drawn at, after shrinking.
  float FittedFontSize();
  // Whether it sticks out of its rectangle even so.
  bool Overflows();

  void Configure(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  bool MeshIsStale() const override { return meshGeneration_ != TextGeneration(); }
  Tinting GetTinting() const override { return Tinting::AlphaOnly; }

 private:
  // What has been worked out since the text or its style last changed.
  struct Measures {
    int generation = 0;
    std::optional<float> width;
    std::optional<float> heightAtWidth;
    float height = 0;
    std::optional<Vec2> fittedTo;
    float fittedSize = 0;
  };

  template <class T>
  void Restyle(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Forget();
  }
  void Forget();
  Measures& Known();
  Vec2 Box() const;
  Vec2 Measure(float width);
  void Fit();
  bool SticksOut(Vec2 box) const;
  void AddBackdrops(Mesh& mesh) const;

  std::string text_;
  TextStyle style_{.wrap = true};
  std::optional<float> minSize_;
  Alignment alignment_;
  Color shadow_ = kClear, outline_ = kClear;
  Vec2 shadowOffset_{0, -4};
  float outlineWidth_ = 3;

  TextLayout layout_;
  Measures measures_;
  int meshGeneration_ = 0;
};

// The text of a control: the node "Text" or "Label" under it, or else a new one.
Text& FindOrAddLabel(Node& control);

}  // namespace lanefall::inline engine
