/*
 * Sizes and places nodes along one axis at a time, from the top of a branch down. LayOut fits a
 * node to its content, lets its group arrange the children, then descends into them, so a child is
 * laid out after its parent has settled its size. Sizes are asked for in the other direction: a
 * group's PreferredSize adds up what its children want, which may in turn ask groups further down.
 * Because a group writes sizes into nodes that it measures again later, Put takes care that a
 * given size is not mistaken for the child's own.
 */
#include "engine/toolkit/layout.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/graphic.h"

namespace lanefall::inline engine {
namespace {

// A smaller correction is rounding, and would only have meshes rebuilt.
constexpr float kNegligible = 0.001f;

// Looks at the child's own switch and not at its parents', so a branch can be measured while
// something above it is inactive.
bool TakesPart(const Node& child) {
  if (!child.ActiveSelf()) return false;
  const LayoutElement* element = FindByRole<LayoutElement>(child);
  return !element || !element->ignoreLayout;
}

// The children that take part, in order. Written out rather than as a filtered view, which not every
// compiler that builds the game can read.
class Members {
 public:
  class Iterator {
   public:
    // Skipping here as well as after each step means that an iterator always rests on a member or
    // on the end, even when the first children take no part.
    Iterator(Node* const* at, Node* const* end) : at_(at), end_(end) { Skip(); }
    Node* operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !TakesPart(**at_)) ++at_;
    }

    Node* const* at_;
    Node* const* end_;
  };

  // The span owns nothing, so children must not be added or removed while a loop over the members
  // runs.
  explicit Members(const Node& group) : children_(group.Children()) {}
  Iterator begin() const { return {children_.data(), children_.data() + children_.size()}; }
  Iterator end() const { return {children_.data() + children_.size(), children_.data() + children_.size()}; }

 private:
  std::span<Node* const> children_;
};

int CountMembers(const Node& group) {
  int count = 0;
  for ([[maybe_unused]] const Node* member : Members(group)) ++count;
  return count;
}

std::optional<float> StatedSize(const Node& node, Axis axis) {
  const LayoutElement* element = FindByRole<LayoutElement>(node);
  if (!element) return std::nullopt;
  return axis == kHorizontal ? element->preferredWidth : element->preferredHeight;
}

// A stated size wins over the group's, and the group's over that of a text or image. A node with
// none of these wants 0.
float ContentSize(const Node& node, Axis axis) {
  if (const std::optional<float> stated = StatedSize(node, axis)) return *stated;
  if (const LayoutGroup* group = FindByRole<LayoutGroup>(node)) return group->PreferredSize(axis);
  Graphic* graphic = FindByRole<Graphic>(node);
  return graphic ? graphic->PreferredSize(axis) : 0;
}

// A node has no size of its own while its anchors are apart, or its size is 0.
bool IsSizeless(const Node& node, Axis axis) {
  return node.AnchorMin()[axis] != node.AnchorMax()[axis] || node.SizeDelta()[axis] == 0;
}

const SizeFitter* FitterOf(const Node& node, Axis axis) {
  const SizeFitter* fitter = FindByRole<SizeFitter>(node);
  return fitter && fitter->Fits(axis) ? fitter : nullptr;
}

// Whether the group decides the child's size.
bool IsPliable(const Node& child, Axis axis) {
  return IsSizeless(child, axis) && !FitterOf(child, axis) && !StatedSize(child, axis);
}

float WantedSize(const Node& child, Axis axis) {
  // Asked first, because the fitter applies its minimum and maximum to the content's size.
  if (const SizeFitter* fitter = FitterOf(child, axis)) return fitter->FittedSize(axis);
  return IsSizeless(child, axis) || StatedSize(child, axis) ? ContentSize(child, axis) : child.Size()[axis];
}

float Flexibility(const Node& child) {
  const LayoutElement* element = FindByRole<LayoutElement>(child);
  return element ? element->flexible : 0;
}

void Resize(Node& node, Axis axis, float size) {
  if (std::abs(node.Size()[axis] - size) < kNegligible) return;
  axis == kHorizontal ? node.SetWidth(size) : node.SetHeight(size);
}

// `start` is measured from the parent's left or top.
void Put(Node& child, Axis axis, float start, float size) {
  // Pulling the anchors apart marks the child as sizeless for the next frame too. With them
  // together, the size set below would pass for its own, and it would stop following its content.
  if (IsSizeless(child, axis)) {
    // With its anchors apart it stays sizeless, whatever size it is given here.
    Vec2 min = child.AnchorMin(), max = child.AnchorMax();
    min[axis] = 0;
    max[axis] = 1;
    child.SetAnchors(min, max);
  }
  Resize(child, axis, size);

  const Rect parent = child.Parent()->LocalRect();
  // Positions grow upwards while `start` counts down from the top. In a parent from 0 to 100, a
  // start of 10 and a size of 30 give a low edge of 60, so the child covers 60 to 90.
  const float low = axis == kHorizontal ? parent.min.x + start : parent.max.y - start - size;
  Vec2 correction{};
  // Moves by the distance between where the pivot should be and where it is, which works whatever
  // the anchors are. It is taken after the resize, which can shift the child.
  correction[axis] = low + size * child.Pivot()[axis] - child.LocalPosition()[axis];
  if (std::abs(correction[axis]) >= kNegligible)
    child.SetAnchoredPosition(child.AnchoredPosition() + correction);
}

// Answers whether the branch has anything to lay out.
bool LayOut(Node& node, Axis axis) {
  const SizeFitter* fitter = FindByRole<SizeFitter>(node);
  LayoutGroup* group = FindByRole<LayoutGroup>(node);
  if (fitter && fitter->Fits(axis)) Resize(node, axis, fitter->FittedSize(axis));
  if (group) group->Arrange(axis);
  bool any = fitter || group;
  // The |= does not stop at the first true, so every active child is laid out.
  for (Node* child : node.Children()) any |= child->ActiveSelf() && LayOut(*child, axis);
  return any;
}

}  // namespace

LANEFALL_COMPONENT(HorizontalLayout);
LANEFALL_COMPONENT(VerticalLayout);
LANEFALL_COMPONENT(GridLayout);
LANEFALL_COMPONENT(LayoutElement);
LANEFALL_COMPONENT(SizeFitter);

void RebuildLayout(Node& node) {
  // Heights come second because that of a wrapped text depends on its width. A branch where the
  // first pass met no group or fitter is spared the second.
  if (LayOut(node, kHorizontal)) LayOut(node, kVertical);
}

void LayoutGroup::Configure(Fields& fields) {
  fields.Read("padding", padding);
  fields.Read("align", alignment);
}

// Along the line sizes and gaps add up, across it the largest child counts. Children of 50, 30 and
// 20 with a spacing of 10 need 120 along and 50 across, plus padding.
float LinearLayout::PreferredSize(Axis axis) const {
  float sum = 0, largest = 0;
  int count = 0;
  for (const Node* child : Members(GetNode())) {
    const float size = WantedSize(*child, axis);
    sum += size;
    largest = std::max(largest, size);
    ++count;
  }
  return padding.Along(axis) + (axis == axis_ ? sum + spacing * std::max(count - 1, 0) : largest);
}

void LinearLayout::Arrange(Axis axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(); }

void LinearLayout::ArrangeAlong() {
  const auto weightOf = [this](const Node& child) { return expand ? 1 : Flexibility(child); };
  // One spacing is added up front because the loop takes one off for every child, the last
  // included. With 300 of room, a spacing of 10 and children of 100 and 80, 310 - 110 - 90 leaves
  // 110.
  float left = GetNode().Size()[axis_] - padding.Along(axis_) + spacing;
  float weights = 0, pliable = 0;
  for (const Node* child : Members(GetNode())) {
    // A child with a weight counts as 0 here, as its whole length comes from what the others
    // leave. In a line that is too long it gets nothing.
    const float weight = weightOf(*child), size = weight > 0 ? 0 : WantedSize(*child, axis_);
    left -= size + spacing;
    weights += weight;
    if (IsPliable(*child, axis_)) pliable += size;
  }

  // In a row that is too long the texts give way, since they can shrink.
  const float squeezed = axis_ == kHorizontal ? std::clamp(-left, 0.0f, pliable) : 0;
  const float shared = weights > 0 ? std::max(left, 0.0f) : 0;
  // Space that was not shared out goes before the first child by alignment: 110 left over and
  // centred starts the line at 55. When the children are too long the value is negative, and they
  // stick out by the same rule.
  float start = padding.Before(axis_) + (left + squeezed - shared) * alignment.Along(axis_);
  for (Node* child : Members(GetNode())) {
    const float weight = weightOf(*child);
    float size = weight > 0 ? shared * weight / weights : WantedSize(*child, axis_);
    // Texts shrink in proportion: 40 too much over two texts of 80 makes the factor 0.75, and both
    // become 60. A squeeze above 0 implies that `pliable` is above 0 too, so the division holds.
    if (squeezed > 0 && IsPliable(*child, axis_)) size *= 1 - squeezed / pliable;
    Put(*child, axis_, start, size);
    start += size + spacing;
  }
}

// A pliable child fills the room between the paddings. Another keeps its wanted size, and
// alignment places what is left: 60 in a room of 100, centred, starts 20 in.
void LinearLayout::ArrangeAcross() {
  const Axis axis = Across(axis_);
  const float room = GetNode().Size()[axis] - padding.Along(axis);
  for (Node* child : Members(GetNode())) {
    const float size = stretch || IsPliable(*child, axis) ? room : WantedSize(*child, axis);
    Put(*child, axis, padding.Before(axis) + (room - size) * alignment.Along(axis), size);
  }
}

void LinearLayout::Configure(Fields& fields) {
  LayoutGroup::Configure(fields);
  fields.Read("spacing", spacing);
  fields.Read("expand", expand);
  fields.Read("stretch", stretch);
}

int GridLayout::Count(Axis axis) const {
  const int cells = CountMembers(GetNode());
  if (cells == 0) return 0;
  int across = columns;
  // Rounds up, so that 7 cells in 3 rows take 3 columns. A column count, if given, wins over the
  // rows.
  if (across <= 0 && rows > 0) across = (cells + rows - 1) / rows;
  if (across <= 0) {
    // The last column has no gap after it, hence the extra spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, or 3 columns. The tiny addition keeps rounding from
    // losing the third.
    const float room = GetNode().Size().x - padding.Along(kHorizontal) + spacing.x + kNegligible;
    across = std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f)));
  }
  return axis == kHorizontal ? across : (cells + across - 1) / across;
}

float GridLayout::Extent(Axis axis) const {
  // Three columns of 100 with gaps of 10 make 330 - 10 = 320. An empty grid would come out
  // negative without the lower bound.
  return std::max(0.0f, Count(axis) * (cellSize[axis] + spacing[axis]) - spacing[axis]);
}

float GridLayout::PreferredSize(Axis axis) const { return padding.Along(axis) + Extent(axis); }

void GridLayout::Arrange(Axis axis) {
  // This is 0 just when there are no members, and then the loop that divides by it does not run.
  const int across = Count(kHorizontal);
  const float start =
      padding.Before(axis) + (GetNode().Size()[axis] - PreferredSize(axis)) * alignment.Along(axis);
  int index = 0;
  for (Node* child : Members(GetNode())) {
    // With 3 columns, the cell of index 4 lands in column 1 of row 1, both counted from 0.
    const int line = axis == kHorizontal ? index % across : index / across;
    Put(*child, axis, start + line * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

void GridLayout::Configure(Fields& fields) {
  LayoutGroup::Configure(fields);
  fields.Read("cell", cellSize);
  fields.Read("spacing", spacing);
  fields.Read("columns", columns);
  fields.Read("rows", rows);
}

void LayoutElement::Configure(Fields& fields) {
  fields.Read("ignore", ignoreLayout);
  fields.Read("width", preferredWidth);
  fields.Read("height", preferredHeight);
  fields.Read("flexible", flexible);
}

float SizeFitter::FittedSize(Axis axis) const {
  const float size = std::max(ContentSize(GetNode(), axis), minSize[axis]);
  // The maximum is applied last and so wins over a larger minimum: content of 100 with a minimum
  // of 150 and a maximum of 120 gives 120.
  return maxSize[axis] > 0 ? std::min(size, maxSize[axis]) : size;
}

void SizeFitter::Configure(Fields& fields) {
  // Naming an axis turns fitting off for the other one. Without the field both flags stay as they
  // were.
  if (Axis axis = kHorizontal; fields.Read("axis", axis)) {
    fitWidth = axis == kHorizontal;
    fitHeight = axis == kVertical;
  }
  fields.Read("min", minSize);
  fields.Read("max", maxSize);
}

}  // namespace lanefall::inline engine
