#pragma once

#include <optional>

#include "engine/toolkit/axis.h"
#include "engine/toolkit/role.h"

// Layout runs every frame, just before drawing: first all the widths, then all the heights.
namespace lanefall::inline engine {

// Places the active children of its node.
class LayoutGroup : public Component {
 public:
  static constexpr Role kRole = Role::LayoutGroup;
  LayoutGroup() { SetRole(kRole); }

  Padding padding;
  Alignment alignment;

  // The room that the children and the padding need.
  virtual float PreferredSize(Axis axis) const = 0;
  virtual void Arrange(Axis axis) = 0;

  void Configure(Fields& fields) override;
};

// One line of children. Each keeps its own size, or gets the one that it prefers if it has none, as a text or
// a group written without a `size`. Any other child without a size is stretched across the line.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Shares the whole length out equally.
  bool expand = false;
  // Stretches every child across the line.
  bool stretch = false;

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;
  void Configure(Fields& fields) override;

 protected:
  LinearLayout(Axis axis, Alignment start) : axis_(axis) { alignment = start; }

 private:
  void ArrangeAlong();
  void ArrangeAcross();

  Axis axis_;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(kHorizontal, kAlignCenter) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(kVertical, kAlignTop) {}
};

// Cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { alignment = kAlignTop; }

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  // With neither, there are as many columns as fit.
  int columns = 0;
  int rows = 0;

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;
  void Configure(Fields& fields) override;

 private:
  // How many columns, or how many rows, are in use.
  int Count(Axis axis) const;
  float Extent(Axis axis) const;
};

// Tells the group around its node how to treat it.
class LayoutElement : public Component {
 public:
  static constexpr Role kRole = Role::LayoutElement;
  LayoutElement() { SetRole(kRole); }

  // Leaves the node where it is, as for a background.
  bool ignoreLayout = false;
  std::optional<float> preferredWidth, preferredHeight;
  // Its share of the length that the other children leave over.
  float flexible = 0;

  void Configure(Fields& fields) override;
};

// Gives its node the size that the node's text, group or layout element prefers.
class SizeFitter : public Component {
 public:
  static constexpr Role kRole = Role::SizeFitter;
  SizeFitter() { SetRole(kRole); }

  bool fitWidth = true;
  bool fitHeight = true;
  Vec2 minSize{};
  // 0 for no limit.
  Vec2 maxSize{};

  bool Fits(Axis axis) const { return axis == kHorizontal ? fitWidth : fitHeight; }
  float FittedSize(Axis axis) const;

  void Configure(Fields& fields) override;
};

// Lays out a branch now, for code that needs its sizes before the frame's end.
void RebuildLayout(Node& node);

}  // namespace lanefall::inline engine
