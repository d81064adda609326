/*
 * Resolves the drawing order of nested canvases and fits scaled ones to the screen. The fit runs
 * on enabling and on each update, so it follows changes of screen size.
 */
#include "engine/toolkit/canvas.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Canvas);
LANEFALL_COMPONENT(CanvasScaler);
LANEFALL_COMPONENT(CanvasGroup);
LANEFALL_COMPONENT(TouchArea);

int Canvas::SortingLayer() const {
  if (layer_) return *layer_;
  // Layer and order are looked up separately, so a canvas may set one and inherit the other.
  const Canvas* outer = Outer();
  return outer ? outer->SortingLayer() : 0;
}

int Canvas::SortingOrder() const {
  if (order_) return *order_;
  const Canvas* outer = Outer();
  return outer ? outer->SortingOrder() : 0;
}

// Starts at the parent, or the canvas would find itself.
const Canvas* Canvas::Outer() const { return GetNode().Parent()->GetComponentInParent<Canvas>(); }

void Canvas::Configure(Fields& fields) {
  fields.Read("layer", layer_);
  fields.Read("order", order_);
  fields.Read("camera", camera);
  fields.Read("cullingLayer", cullingLayer);
}

void CanvasScaler::SetReferenceResolution(Vec2 units) {
  reference_ = units;
  // While inactive the value is only stored, and `OnEnable` applies it.
  if (IsActiveAndEnabled()) Fit();
}

void CanvasScaler::SetMatch(float widthOrHeight) {
  match_ = Clamp01(widthOrHeight);
  if (IsActiveAndEnabled()) Fit();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Engine::Current().ScreenSize() / reference_;
  // For a 540 by 1920 screen and a 1080 by 1920 reference, match 0 gives 0.5, match 1 gives 1 and
  // match 0.5 about 0.71.
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::Configure(Fields& fields) {
  fields.Read("reference", reference_);
  fields.Read("match", match_);
}

void CanvasScaler::OnEnable() { Fit(); }

void CanvasScaler::Fit() {
  Node& node = GetNode();
  const Vec2 screen = Engine::Current().ScreenSize();
  const float scale = ScaleFactor();
  const float outerScale = Length(node.Parent()->LocalToWorld().xAxis);
  // A scale of zero, as from a screen without size, would be divided by below, so the node keeps
  // its last fit.
  if (scale <= 0 || outerScale <= 0) return;

  // Code cuts the size to whole units, where 1079.9999 must not come out as 1079.
  const auto tidy = [](float units) { return std::round(units * 64) / 64; };
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetSizeDelta({tidy(screen.x / scale), tidy(screen.y / scale)});
  // Cancels the scale of the nodes above, so that one unit ends up `scale` pixels large.
  node.SetScale(scale / outerScale);
  // A pivot of 0.5 goes to the middle of the screen, a pivot of 0 to its origin, and either way
  // the node covers it.
  node.SetWorldPosition(screen * node.Pivot());
}

void CanvasGroup::Configure(Fields& fields) {
  fields.Read("alpha", alpha_);
  fields.Read("interactable", interactable_);
  fields.Read("touch", blocksRaycasts_);
}

}  // namespace lanefall::inline engine
