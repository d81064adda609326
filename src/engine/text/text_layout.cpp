/*
 * Breaks shaped text into lines, measures them and turns them into quads. `Set` shapes the text,
 * makes a line of a paragraph or wraps it, cuts what does not fit and then takes the size.
 * `BuildMesh` reads those lines and can run again at another scale or in another box without a new
 * `Set`. Breaking works in ems, painting in pixels, and the mesh comes out in canvas units. Glyphs
 * lie in the order they are seen, so `Reading` converts between that and the order in which a line
 * fills up.
 */
#include "engine/text/text_layout.h"

#include "engine/base/registry.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/unicode.h"

namespace lanefall::inline engine {
namespace {

// In ems. The baseline puts capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.25f;
// Measured down from the top of the line, which leaves 1.25 - 0.975 = 0.275 em below it. Capitals
// 0.7 em tall then have 0.275 em above them too.
constexpr float kBaseline = 0.975f;
// A box that was sized to its text must hold it in spite of rounding.
constexpr float kSlack = 0.005f;

constexpr std::string_view kEllipsis = "…";
constexpr std::size_t kShortText = 16;

// Small letters are spaced unevenly unless they can stand between pixels. Large ones need not, and would
// fill the atlas with their copies.
constexpr float kSmallPixelSize = 32;
constexpr float kSmallSteps = 4;

// Turns glyphs into quads on the screen's grid of pixels.
class GlyphPainter {
 public:
  GlyphPainter(Mesh& mesh, float size, float pixelsPerUnit, Color color) : mesh_(mesh), color_(color) {
    const float wanted = size * pixelsPerUnit;
    // Beyond the atlas's largest size, glyphs are drawn at that size and stretched: unitsPerPixel_
    // grows to match, so the text still comes out as large as asked.
    pixelsPerEm_ = std::min(wanted, GlyphAtlas::kLargestPixelSize);
    unitsPerPixel_ = size / pixelsPerEm_;
    steps_ = pixelsPerEm_ < kSmallPixelSize ? kSmallSteps : 1;
    // Near sizes share atlas entries: with four steps 10.3 becomes 41 / 4 = 10.25, with one step
    // 40.3 becomes 40. Positions still use the exact pixelsPerEm_.
    rasterSize_ = std::max(1.0f, std::round(pixelsPerEm_ * steps_) / steps_);
  }

  void MoveTo(Vec2 units) { pen_ = {units.x / unitsPerPixel_, std::round(units.y / unitsPerPixel_)}; }

  void Paint(std::span<const ShapedGlyph> glyphs) {
    for (const ShapedGlyph& glyph : glyphs) {
      if (!glyph.blank) PaintAt(pen_ + glyph.offset * pixelsPerEm_, glyph);
      // The pen adds up unrounded advances, so the rounding of one glyph does not push the next
      // ones along.
      pen_.x += glyph.advance * pixelsPerEm_;
    }
  }

  bool RanOutOfRoom() const { return ranOutOfRoom_; }

 private:
  void PaintAt(Vec2 pixels, const ShapedGlyph& glyph) {
    // With four steps, 10.3 becomes 10.25: the quad is placed from pixel 10, and the atlas is
    // asked for the glyph at an offset of 0.25. With one step the offset is 0.
    const float x = std::round(pixels.x * steps_) / steps_;
    const Vec2 corner(std::floor(x), std::round(pixels.y));
    const GlyphAtlas::Glyph* drawn = atlas_.Get({glyph.face, glyph.id, rasterSize_, x - corner.x});
    // One glyph without room marks the whole pass as failed, which makes `BuildMesh` start over.
    ranOutOfRoom_ |= !drawn;
    if (!drawn || drawn->rect.Empty()) return;
    mesh_.AddQuad({(corner + drawn->rect.min) * unitsPerPixel_, (corner + drawn->rect.max) * unitsPerPixel_},
                  drawn->uv, glyph.color.value_or(color_));
  }

  Mesh& mesh_;
  Color color_;
  GlyphAtlas& atlas_ = Shared<GlyphAtlas>();
  float pixelsPerEm_;
  float unitsPerPixel_;
  float steps_;
  float rasterSize_;
  Vec2 pen_{};
  bool ranOutOfRoom_ = false;
};

// Glyphs in the order they are read in. Place n is the gap that has n of them before it.
struct Reading {
  std::span<const ShapedGlyph> glyphs;
  std::size_t begin;
  std::size_t end;
  bool rightToLeft;

  std::size_t Length() const { return end - begin; }
  // Right to left over glyphs 10 to 13, where `end` is 14, place 1 has glyph 13 behind it and
  // glyph 12 ahead.
  const ShapedGlyph& After(std::size_t place) const {
    return glyphs[rightToLeft ? end - 1 - place : begin + place];
  }
  // For a place between two glyphs.
  const ShapedGlyph& RightOf(std::size_t place) const {
    // What is known about a gap is stored on the glyph to its right on the screen. Right to left
    // that is the glyph just read, so place 1 in the range 10 to 13 asks glyph 13.
    return glyphs[rightToLeft ? end - place : begin + place];
  }

  // The glyphs between two places.
  std::pair<std::size_t, std::size_t> Range(std::size_t from, std::size_t to) const {
    return rightToLeft ? std::pair(end - to, end - from) : std::pair(begin + from, begin + to);
  }

  // How far whole clusters reach from `from` within `width`. Blanks may hang over the edge.
  std::size_t Reach(std::size_t from, float width) const {
    std::size_t reach = from;
    for (std::size_t place = from; place < Length(); ++place) {
      width -= After(place).advance;
      // In a width of 1, advances of 0.5, 0.25, a blank 0.3 and 0.4 reach place 3: the blank may
      // overshoot by 0.05, but the glyph after it may not. Glyphs without an advance, such as
      // marks, never end the line.
      if (width < -kSlack && !After(place).blank && After(place).advance > 0) break;
      // Places inside a cluster are passed but not recorded, so a cluster that fits only in part
      // is left for the next line.
      if (place + 1 == Length() || RightOf(place + 1).startsCluster) reach = place + 1;
    }
    return reach;
  }

  std::size_t NextCluster(std::size_t place) const {
    do ++place;
    while (place < Length() && !RightOf(place).startsCluster);
    return place;
  }

  std::size_t BeforeBlanks(std::size_t from, std::size_t to) const {
    while (to > from && After(to - 1).blank) --to;
    return to;
  }
};

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  style_ = style;
  style_.size = std::max(style.size, 0.01f);
  // From here on the box is in ems, like the shaped widths. The minimum size above keeps this from
  // dividing by zero.
  box /= style_.size;
  shaped_.Shape(text, style.font, style.richText);
  lines_.clear();
  truncated_ = brokeWord_ = false;

  for (const ShapedText::Paragraph& paragraph : shaped_.Paragraphs()) {
    // An empty paragraph must not count as too wide, even in a box of negative width, since `Wrap`
    // would add no line for it.
    const bool tooWide = shaped_.Width(paragraph.begin, paragraph.end) > std::max(box.x, 0.0f) + kSlack;
    if (style.wrap && tooWide) {
      Wrap(paragraph, box.x);
    } else {
      AddLine(paragraph.begin, paragraph.end, paragraph.rightToLeft);
    }
  }
  if (style.ellipsis) Truncate(box);

  // Needs at least one line, so even an empty text has to have a paragraph. `Truncate` keeps the
  // first line for the same reason.
  const float widest = std::ranges::max(lines_, {}, &Line::width).width;
  size_ = Vec2(widest, kLineHeight + LineStep() * (LineCount() - 1)) * style_.size;
}

// A phrase that runs against its paragraph is kept whole, since its beginning lies at its far end. One that
// is too wide for that gets lines of its own, wrapped in its own direction.
void TextLayout::Wrap(const ShapedText::Paragraph& paragraph, float width, bool isOpposedPhrase) {
  shaped_.FindBreaks();
  const Reading reading{shaped_.Glyphs(), paragraph.begin, paragraph.end, paragraph.rightToLeft};
  // Breaks inside an opposed phrase count only while that phrase itself is being wrapped, and the
  // end of the range always counts, which stops the search below.
  const auto mayBreakAt = [&](std::size_t place) {
    return place == reading.Length() ||
           (reading.RightOf(place).breakBefore && reading.RightOf(place).inOpposedPhrase == isOpposedPhrase);
  };
  for (std::size_t from = 0, to = 0; from < reading.Length(); from = to) {
    // Takes as much as fits, then backs up to the last permitted break.
    const std::size_t reach = to = reading.Reach(from, width);
    while (to > from && !mayBreakAt(to)) --to;
    if (to == from) {
      // Nothing fits up to a break, so this looks ahead for the end of the unbreakable piece.
      do ++to;
      while (!mayBreakAt(to));
      const auto [begin, end] = reading.Range(from, reading.BeforeBlanks(from, to));
      if (!isOpposedPhrase &&
          std::ranges::any_of(shaped_.Glyphs().subspan(begin, end - begin), &ShapedGlyph::inOpposedPhrase)) {
        // The phrase goes in without its trailing blanks, which `to` has already passed. The inner
        // call cannot nest again, as its flag is set.
        Wrap({begin, end, !paragraph.rightToLeft}, width, true);
        continue;
      }
      brokeWord_ = true;
      // At least one cluster is taken even if none fits, or `from` would stand still and the loop
      // would not end.
      if (!style_.keepWords) to = std::max(reach, reading.NextCluster(from));
    }
    const auto [begin, end] = reading.Range(from, reading.BeforeBlanks(from, to));
    AddLine(begin, end, paragraph.rightToLeft);
  }
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, bool rightToLeft) {
  lines_.push_back({begin, end, shaped_.Width(begin, end), rightToLeft});
}

void TextLayout::Truncate(Vec2 box) {
  const std::size_t all = lines_.size();
  // In a box 3 em high at normal spacing, three lines need 1.25 + 2 * 1.25 = 3.75 em and lose one,
  // while two need 2.5 and stay.
  while (lines_.size() > 1 && kLineHeight + LineStep() * (LineCount() - 1) > box.y + kSlack)
    lines_.pop_back();
  for (Line& line : lines_) {
    // The last line left gets the ellipsis even if it fits, to show that lines below it are gone.
    const bool moreFollowed = &line == &lines_.back() && lines_.size() < all;
    if (moreFollowed || line.width > box.x + kSlack) EndInEllipsis(line, box.x);
  }
}

void TextLayout::EndInEllipsis(Line& line, float width) {
  ellipsis_.Shape(kEllipsis, style_.font, false);
  const float dots = ellipsis_.Width(0, ellipsis_.Glyphs().size());
  const Reading reading{shaped_.Glyphs(), line.begin, line.end, line.rightToLeft};
  // Room for the dots is set aside first, and blanks before them are dropped. If the dots alone
  // are too wide, they are all that remains of a line.
  std::tie(line.begin, line.end) = reading.Range(0, reading.BeforeBlanks(0, reading.Reach(0, width - dots)));
  line.width = shaped_.Width(line.begin, line.end) + dots;
  line.ellipsis = truncated_ = true;
}

float TextLayout::LineStep() const { return kLineHeight * style_.lineSpacing; }

std::string TextLayout::LineText(int number) const {
  const Line& line = lines_.at(number);
  std::string text = ToUtf8(shaped_.Characters(line.begin, line.end));
  // The characters are in visual order, so a right-to-left line ends at the front of the string.
  if (line.ellipsis) text.insert(line.rightToLeft ? 0 : text.size(), kEllipsis);
  return text;
}

void TextLayout::BuildMesh(Mesh& mesh, const Rect& box, Vec2 alignment, float pixelsPerUnit,
                           Color color) const {
  mesh.vertices.reserve(kShortText * 4);
  mesh.indices.reserve(kShortText * 6);
  mesh.snapToPixels = true;
  GlyphAtlas& atlas = Shared<GlyphAtlas>();
  // Glyphs already placed point into the old page, so after a new page starts the whole mesh is
  // built again. The texture is fetched last, to be the page that the quads refer to.
  if (!AddGlyphs(mesh, box, alignment, pixelsPerUnit, color)) {
    atlas.StartNewPage();
    AddGlyphs(mesh, box, alignment, pixelsPerUnit, color);
  }
  mesh.texture = atlas.PageTexture();
}

bool TextLayout::AddGlyphs(Mesh& mesh, const Rect& box, Vec2 alignment, float pixelsPerUnit,
                           Color color) const {
  mesh.Clear();
  // Written this way round to catch NaN as well. An empty mesh counts as success, since a new page
  // would not help.
  if (!(pixelsPerUnit > 0)) return true;

  GlyphPainter painter(mesh, style_.size, pixelsPerUnit, color);
  // Y points up. With a box from 0 to 100 and a text 45 high, alignment 0 puts the top at 45, 0.5
  // at 72.5 and 1 at 100.
  const float top = Lerp(box.min.y + size_.y, box.max.y, alignment.y);
  float baseline = top - kBaseline * style_.size;
  for (const Line& line : lines_) {
    painter.MoveTo({Lerp(box.min.x, box.max.x - line.width * style_.size, alignment.x), baseline});
    // Painting runs from left to right with one pen, so the dots of a right-to-left line come
    // first and push its glyphs along.
    if (line.ellipsis && line.rightToLeft) painter.Paint(ellipsis_.Glyphs());
    painter.Paint(shaped_.Glyphs().subspan(line.begin, line.end - line.begin));
    if (line.ellipsis && !line.rightToLeft) painter.Paint(ellipsis_.Glyphs());
    baseline -= LineStep() * style_.size;
  }
  return !painter.RanOutOfRoom();
}

// One number to compare instead of two. It relies on both counts only going up, or a rise in one
// could hide a fall in the other.
int TextGeneration() { return Shared<FontLibrary>().Generation() + Shared<GlyphAtlas>().Generation(); }

}  // namespace lanefall::inline engine
