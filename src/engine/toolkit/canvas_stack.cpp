/*
 * Flattens the scene tree into a list of items in drawing order, then draws it from back to front
 * or searches it from front to back for a touch. Draw and HitTest both start with Gather, which
 * walks the tree with Visit and hands a Context down from node to child. They share items_ and
 * stencils_, which Gather empties and refills, so a mask index holds only until the next Gather.
 */
#include "engine/toolkit/canvas_stack.h"

#include <tuple>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/mask.h"

namespace lanefall::inline engine {
namespace {

constexpr std::size_t kUsualItems = 1024;
constexpr std::size_t kUsualStencils = 32;

// Whether a point of the screen lies on the node, or within `reach` of it.
bool Covers(const Node& node, Vec2 screenPoint, float reach) {
  const Affine& toWorld = node.LocalToWorld();
  // Equal products mean a zero determinant, as when a node is scaled to 0 along one axis. Such a
  // node has no inverse to bring the point into its space.
  const bool flat = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
  const Rect rect = node.LocalRect();
  return !flat && Rect{rect.min - reach, rect.max + reach}.Contains(node.ToLocal(screenPoint));
}

}  // namespace

CanvasStack::CanvasStack() {
  items_.reserve(kUsualItems);
  stencils_.reserve(kUsualStencils);
  Engine::Current().On(FramePhase::Layout).Bind(this, [] { RebuildLayout(Shared<World>().Root()); });
  Engine::Current().On(FramePhase::Draw).Bind(this, [this] { Draw(Shared<DrawList>()); });
}

// Covers tests against the placement without the sinking, so a button's touch rectangle stays put
// while its picture shrinks.
Affine CanvasStack::Context::ToWorld(const Node& node) const {
  const Affine& placed = node.LocalToWorld();
  return {placed.xAxis * sink, placed.yAxis * sink, placed.origin * sink + sinkShift};
}

void CanvasStack::Gather(Purpose purpose) {
  Node& root = Shared<World>().Root();
  screen_ = root.WorldRect();
  items_.clear();
  stencils_.clear();
  Visit(root, {.clip = screen_}, purpose);

  const auto depth = [](const Item& item) {
    return std::tie(item.context.layer, item.context.order, item.sequence);
  };
  // `sequence` settles ties, so the result is fixed although the sort is not stable. While no
  // canvas overrides its sorting, the walk is in order already and the sort is spared.
  if (!std::ranges::is_sorted(items_, {}, depth)) std::ranges::sort(items_, {}, depth);
}

// `context` is a copy, so what a node changes reaches its branch but not its siblings.
void CanvasStack::Visit(Node& node, Context context, Purpose purpose) {
  if (!node.Components().empty()) {
    if (!Inherit(node, context)) return;
    // Either case drops the whole branch. One faded to 0 is not drawn, yet still takes touches
    // unless a group has BlocksRaycasts off.
    if (purpose == Purpose::Drawing ? context.alpha <= 0 : !context.touchable) return;
    AddItems(node, context, purpose);
    // The node's own items are in the list by now with the outer mask, so a mask cuts its children
    // and not its own graphic. The first mask gets index 0 and has kNoMask around it; one nested
    // in it gets index 1 and has mask 0 around it.
    if (Graphic* shape = FindByRole<Mask>(node) ? FindByRole<Graphic>(node) : nullptr) {
      stencils_.push_back({shape, context});
      context.mask = static_cast<int>(stencils_.size()) - 1;
    }
  }
  for (Node* child : node.Children()) {
    if (child->ActiveSelf()) Visit(*child, context, purpose);
  }
}

// Answers false for a branch that its camera does not see.
bool CanvasStack::Inherit(const Node& node, Context& context) const {
  if (const Canvas* canvas = FindByRole<Canvas>(node)) {
    if (const Camera* camera = canvas->camera.Get()) {
      if (!camera->Sees(canvas->cullingLayer)) return false;
      context.camera = camera;
    }
    // Such a canvas escapes the clips and masks above it, but not their fading or sinking. A
    // RectMask on the same node still counts, because it is applied further down.
    if (canvas->OverridesSorting()) {
      context.layer = canvas->SortingLayer();
      context.order = canvas->SortingOrder();
      context.clip = screen_;
      context.mask = kNoMask;
    }
  }
  if (const CanvasScaler* scaler = FindByRole<CanvasScaler>(node))
    context.pixelsPerUnit = scaler->ScaleFactor();
  if (const CanvasGroup* group = FindByRole<CanvasGroup>(node)) {
    context.alpha *= group->Alpha();
    context.touchable &= group->BlocksRaycasts();
  }
  if (const Control* control = FindByRole<Control>(node)) {
    context.alpha *= control->DrawnAlpha();
    if (const float scale = control->DrawnScale(); scale != 1) {
      // Keeps the control's centre in place, and needs `sink` as it was before this control's
      // scale. With a centre at x = 200, a scale of 0.94 and no outer sinking, the shift is 12,
      // and 200 * 0.94 + 12 is 200 again.
      context.sinkShift += node.ToWorld(node.LocalRect().Center()) * (1 - scale) * context.sink;
      context.sink *= scale;
    }
  }
  if (FindByRole<RectMask>(node)) context.clip = context.clip.Intersection(node.WorldRect());
  return true;
}

void CanvasStack::AddItems(Node& node, const Context& context, Purpose purpose) {
  // Only this node's items are left out. Visit still goes on to the children, since a canvas among
  // them may reset the clip.
  if (context.clip.Empty()) return;
  const bool drawing = purpose == Purpose::Drawing;
  // The hidden graphic still becomes a stencil in Visit, and still takes touches.
  if (const Mask* mask = FindByRole<Mask>(node); drawing && mask && !mask->showGraphic) return;

  const auto add = [&](Graphic* graphic, float reach) {
    items_.push_back({&node, graphic, reach, static_cast<int>(items_.size()), context});
  };
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const Role role = component->GetRole();
    if (role == Role::Graphic) {
      auto& graphic = static_cast<Graphic&>(*component);
      if (drawing || graphic.RaycastTarget()) add(&graphic, 0);
    } else if (!drawing && role == Role::Control) {
      add(nullptr, static_cast<Control&>(*component).reach);
    } else if (!drawing && role == Role::TouchArea) {
      add(nullptr, 0);
    }
  }
}

Node* CanvasStack::HitTest(Vec2 screenPoint, const PointerEvent* finger) {
  Gather(Purpose::Touching);
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    bool hit = false;
    Guarded([&] { hit = Hits(*item, screenPoint, finger); });
    if (hit) return item->node;
  }
  return nullptr;
}

bool CanvasStack::Hits(const Item& item, Vec2 screenPoint, const PointerEvent* finger) const {
  const Context& context = item.context;
  if (context.camera && context.camera->targetTexture) return false;
  // The clip is asked about the bare point, so `reach` does not carry a touch past the edge of a
  // RectMask.
  if (!context.clip.Contains(screenPoint) || !Covers(*item.node, screenPoint, item.reach)) return false;
  for (int mask = context.mask; mask != kNoMask; mask = stencils_[mask].context.mask) {
    Graphic& shape = *stencils_[mask].shape;
    if (!Covers(shape.GetNode(), screenPoint, 0) || !shape.HitTest(screenPoint, finger)) return false;
  }
  // Items with a graphic have a reach of 0, so the point is known to lie inside the rectangle, as
  // Graphic::HitTest expects.
  return !item.graphic || item.graphic->HitTest(screenPoint, finger);
}

void CanvasStack::Draw(DrawList& list) {
  Gather(Purpose::Drawing);
  list.Begin(screen_.Size());
  const Camera* camera = nullptr;
  int mask = kNoMask;
  for (const Item& item : items_) {
    const Context& context = item.context;
    if (context.camera != camera) {
      // Masks pushed under one camera are popped before the next is set, and those still wanted
      // are pushed again under it.
      SwitchMask(list, mask, kNoMask);
      list.SetCamera(camera = context.camera);
    }
    SwitchMask(list, mask, context.mask);
    const bool clipped = context.clip != screen_;
    if (clipped) list.PushClip(context.clip);
    Guarded(
        [&] { item.graphic->Draw(list, context.ToWorld(*item.node), context.alpha, context.pixelsPerUnit); });
    if (clipped) list.PopClip();
  }
  SwitchMask(list, mask, kNoMask);
  list.End();
}

// Masks are numbered in the order of the tree, so one with a higher number is never around one with a lower.
void CanvasStack::SwitchMask(DrawList& list, int& current, int wanted) {
  // Say masks 1 and 2 both lie in mask 0. Going from 1 to 2 pops nothing here; the call below for
  // mask 0 pops 1, and then 2 is pushed. The recursion ends at kNoMask at the latest, where this
  // loop has popped everything.
  for (; current > wanted; current = stencils_[current].context.mask) list.PopMask();
  if (current == wanted) return;
  const auto& [shape, context] = stencils_[wanted];
  SwitchMask(list, current, context.mask);
  list.PushMask(shape->CurrentMesh(context.pixelsPerUnit), context.ToWorld(shape->GetNode()));
  current = wanted;
}

}  // namespace lanefall::inline engine
