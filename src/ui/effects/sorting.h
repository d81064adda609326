#pragma once

// Components that give an effect its place in the order of drawing, or keep it inside a view. Particles are
// drawn in the tree's order and under its masks by themselves; these are for the ones that must not be.

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "ui/window/canvas_layer.h"

namespace lanefall::inline ui {

// The sorting layers, named and numbered as the UI root's canvases; `Default` is the main canvas's.
enum class ESortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };
static_assert(static_cast<int>(ESortingLayer::Guide) == static_cast<int>(ECanvasLayer::Guide));

// Draws its node at `sortingOrder` in the `layer` of that name.
class ParticleSystemDepth : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  ESortingLayer layer_ = ESortingLayer::Default;
  int sortingOrder_ = 0;
};

// Draws the particles of its branch just over the canvas that they are on.
class ParticleSystemDepthAuto : public Component {
 protected:
  void OnStart() override;
};

// Puts its node's canvas `needAdd` places over the canvas around it.
class CanvasAutoSet : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  int needAdd_ = 0;
};

// Keeps its node's effect under the masks above it, which a place of its own in the order would escape.
class UIEffectClip : public Component {
 protected:
  void OnStart() override;
};

// Clips the particles of its branch, and `targetMat`, to `maskRect` or else to the scroll view around it. The
// rectangle is taken at the start and `waitTimecd` seconds after each enabling.
class SortOrder : public Component {
 public:
  void SetMat();

  void Configure(Fields& fields) override;

 protected:
  void OnStart() override { SetMat(); }
  void OnEnable() override { pending_ = StartRoutine(SetMatLater()); }
  void OnDisable() override { pending_.Stop(); }

 private:
  Routine SetMatLater();

  Ref<Node> maskRect_;
  MaterialPtr targetMat_;
  float waitTimecd_ = 0.1f;
  RoutineHandle pending_;
};

}  // namespace lanefall::inline ui
