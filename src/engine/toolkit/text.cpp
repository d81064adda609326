/*
 * Lays out a string, shrinks its font until the layout fits the node, and draws the letters over
 * copies of themselves that form shadow and outline. What has been measured is kept in one record,
 * which is emptied when the text, its style or the text generation changes. Measuring and fitting
 * share a single layout object, so a measurement cancels the last fit. Whatever needs the fitted
 * layout, such as drawing or the overflow test, therefore calls Fit first, which returns at once
 * if its result still holds.
 */
#include "engine/toolkit/text.h"

#include <charconv>

#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

constexpr float kUsualSmallestShare = 0.6f;
constexpr float kShrinkStep = 0.94f;
// Rounding must not wrap a text in a box that was made to its measure.
constexpr float kSlack = 0.5f;
constexpr int kOutlineCopies = 8;

// Adds the first `count` vertices again, four to a letter, moved and in one colour.
void AddLetterCopies(Mesh& mesh, std::size_t count, Vec2 offset, Color color) {
  // `count` is fixed before copying starts, so the quads added here are not copied in turn. Each
  // corner is a value of its own, made before AddQuad can reallocate the vertices that it was read
  // from.
  for (std::size_t first = 0; first < count; first += 4) {
    const auto corner = [&](int i) {
      return Vertex{mesh.vertices[first + i].position + offset, mesh.vertices[first + i].uv, color};
    };
    mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
  }
}

}  // namespace

LANEFALL_COMPONENT(Text);

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  Forget();
}

void Text::SetNumber(long long number) {
  char digits[24];
  // The longest value, the lowest long long, takes 20 characters. `to_chars` writes no terminating
  // zero, so the returned pointer marks the end.
  SetText({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

float Text::MinFontSize() const {
  // With no size given, a text of size 40 may shrink to 24, but one with an ellipsis gets 40 and
  // so stays as it is and is cut instead.
  return minSize_.value_or(style_.ellipsis ? style_.size : style_.size * kUsualSmallestShare);
}

void Text::SetShadow(Color color, Vec2 offset) {
  Change(shadow_, color);
  Change(shadowOffset_, offset);
}

void Text::SetOutline(Color color, float width) {
  Change(outline_, color);
  Change(outlineWidth_, width);
}

void Text::Forget() {
  measures_ = {};
  SetMeshDirty();
}

Text::Measures& Text::Known() {
  // Only the generation is given, so every other measure becomes empty and is worked out again on
  // demand.
  if (const int generation = TextGeneration(); measures_.generation != generation) measures_ = {generation};
  return measures_;
}

Vec2 Text::Box() const {
  const Vec2 size = GetNode().Size();
  // A side of 100 becomes 100.5, and a side of 0 sets no limit.
  return {size.x > 0 ? size.x + kSlack : kUnbounded, size.y > 0 ? size.y + kSlack : kUnbounded};
}

Vec2 Text::Measure(float width) {
  // The layout is about to be overwritten at full size. Without this reset, Fit would take the old
  // box for a match and BuildMesh would draw the measured layout.
  measures_.fittedTo.reset();
  layout_.Set(text_, style_, {width, kUnbounded});
  return {std::ceil(layout_.Size().x), std::ceil(layout_.Size().y)};
}

float Text::PreferredWidth() {
  Measures& known = Known();
  if (!known.width) known.width = Measure(kUnbounded).x;
  return *known.width;
}

float Text::PreferredHeight() {
  Measures& known = Known();
  // An empty `heightAtWidth` differs from any width, so the first call always measures.
  if (const float width = Box().x; known.heightAtWidth != width) {
    known.height = Measure(width).y;
    known.heightAtWidth = width;
  }
  return known.height;
}

bool Text::SticksOut(Vec2 box) const {
  return layout_.Size().x > box.x || (layout_.LineCount() > 1 && layout_.Size().y > box.y);
}

void Text::Fit() {
  Measures& known = Known();
  const Vec2 box = Box();
  if (known.fittedTo == box) return;

  const float smallest = std::max(MinFontSize(), 1.0f);
  TextStyle style = style_;
  layout_.Set(text_, style, box);
  // Above the smallest size any misfit shrinks the text. From there on only a broken word does, if
  // words are to be kept, and never below 1.
  const auto mustShrink = [&] {
    if (style.size > smallest) return SticksOut(box) || layout_.Truncated() || layout_.BrokeWord();
    return style.keepWords && style.size > 1 && layout_.BrokeWord();
  };
  while (mustShrink()) {
    // Whole sizes, so that texts share their glyphs.
    const float lowest = layout_.BrokeWord() && style.keepWords ? 1.0f : smallest;
    // Rounding down makes each step at least one whole size, so the loop ends. From 40 with a
    // smallest size of 24 it tries 37, 34, 31, 29, 27, 25 and 24.
    style.size = std::max(lowest, std::floor(style.size * kShrinkStep));
    layout_.Set(text_, style, box);
  }
  known.fittedTo = box;
  known.fittedSize = style.size;
}

float Text::FittedFontSize() {
  Fit();
  return measures_.fittedSize;
}

bool Text::Overflows() {
  Fit();
  return SticksOut(Box());
}

void Text::BuildMesh(Mesh& mesh) {
  Fit();
  layout_.BuildMesh(mesh, GetNode().LocalRect(), {alignment_.x, 1 - alignment_.y}, PixelsPerUnit(),
                    GetColor().WithAlpha(1));
  // MeshIsStale compares this with the current generation.
  meshGeneration_ = TextGeneration();
  AddBackdrops(mesh);
}

void Text::AddBackdrops(Mesh& mesh) const {
  // Taken before anything is added, so shadow and outline both copy the bare letters and the
  // shadow gets no outline.
  const std::size_t vertices = mesh.vertices.size(), indices = mesh.indices.size();
  if (shadow_.a > 0) AddLetterCopies(mesh, vertices, shadowOffset_, shadow_);
  for (int copy = 0; outline_.a > 0 && copy < kOutlineCopies; ++copy) {
    // Steps of 45 degrees: with a width of 3 the first copies move by (3, 0) and about (2.1, 2.1).
    const float angle = 2 * kPi * copy / kOutlineCopies;
    AddLetterCopies(mesh, vertices, Vec2(std::cos(angle), std::sin(angle)) * outlineWidth_, outline_);
  }
  // The letters themselves go on top.
  std::rotate(mesh.indices.begin(), mesh.indices.begin() + indices, mesh.indices.end());
}

void Text::Configure(Fields& fields) {
  Graphic::Configure(fields);
  if (fields.Read("text", text_)) {
    // Turns a backslash followed by an n, as written in a template, into a line break.
    for (std::size_t at = 0; (at = text_.find("\\n", at)) != std::string::npos;) text_.replace(at, 2, "\n");
  }
  fields.Read("font", style_.font);
  fields.Read("fontSize", style_.size);
  fields.Read("minSize", minSize_);
  // Must come after `minSize`, which it overrides: no font size lies above an unbounded smallest
  // size.
  if (bool shrink = true; fields.Read("shrink", shrink) && !shrink) minSize_ = kUnbounded;
  fields.Read("lineSpacing", style_.lineSpacing);
  fields.Read("wrap", style_.wrap);
  fields.Read("ellipsis", style_.ellipsis);
  fields.Read("tags", style_.richText);
  fields.Read("align", alignment_);
  fields.Read("shadow", shadow_);
  fields.Read("shadowOffset", shadowOffset_);
  fields.Read("outline", outline_);
  fields.Read("outlineWidth", outlineWidth_);
}

Text& FindOrAddLabel(Node& control) {
  for (const std::string_view name : {"Text", "Label"}) {
    const Node* node = control.Search(name);
    // A node of the right name but without a Text component is passed over, and the next name is
    // tried.
    if (Text* text = node ? node->GetComponent<Text>() : nullptr) return *text;
  }
  constexpr float kMargin = 24;
  Node& node = Node::Create("Text", &control);
  node.SetOffsets({kMargin, 0}, {-kMargin, 0});
  Text& text = node.AddComponent<Text>();
  text.SetAlignment(kAlignLeft);
  return text;
}

}  // namespace lanefall::inline engine
