#pragma once

#include "engine/toolkit/role.h"

namespace lanefall::inline engine {

class Camera;

// Gives the branch under it a place in the order of drawing: by layer, then by order, then as in the tree.
// What is drawn last is touched first. A branch with no canvas above it is in layer 0 at order 0.
//
// A canvas inside another keeps the layer, or the order, of the outer one until it is given its own. With a
// place of its own it escapes the masks above it, but not the groups.
class Canvas : public Component {
 public:
  static constexpr Role kRole = Role::Canvas;
  Canvas() { SetRole(kRole); }

  int SortingLayer() const;
  void SetSortingLayer(int layer) { layer_ = layer; }
  int SortingOrder() const;
  void SetSortingOrder(int order) { order_ = order; }
  bool OverridesSorting() const { return layer_ || order_; }
  void InheritSorting() { layer_ = order_ = std::nullopt; }

  // With a camera, the branch is seen through it, and only while it sees `cullingLayer`.
  Ref<Camera> camera;
  int cullingLayer = 0;

  // Pixels to a unit.
  float ScaleFactor() const { return Length(GetNode().LocalToWorld().xAxis); }

  void Configure(Fields& fields) override;

 private:
  const Canvas* Outer() const;

  std::optional<int> layer_, order_;
};

// Makes its node cover the screen, scaled so that the screen is as wide (match 0) or as high (match 1) as the
// reference resolution.
class CanvasScaler : public Component {
 public:
  static constexpr Role kRole = Role::CanvasScaler;
  CanvasScaler() { SetRole(kRole); }

  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 units);
  float Match() const { return match_; }
  void SetMatch(float widthOrHeight);

  // Pixels to a unit.
  float ScaleFactor() const;

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override { Fit(); }

 private:
  void Fit();

  Vec2 reference_{1080, 1920};
  float match_ = 0;
};

// Fades, disables or lets touches through the whole branch under it.
// A transparent branch is not drawn, but takes touches until it is told otherwise.
class CanvasGroup : public Component {
 public:
  static constexpr Role kRole = Role::CanvasGroup;
  CanvasGroup() { SetRole(kRole); }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // Whether the controls under it answer.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether touches land on the branch at all.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  void Configure(Fields& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// Takes the touches on its node's rectangle without drawing anything.
class TouchArea : public Component {
 public:
  static constexpr Role kRole = Role::TouchArea;
  TouchArea() { SetRole(kRole); }
};

}  // namespace lanefall::inline engine
