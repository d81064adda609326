#pragma once

#include "engine/toolkit/pointer.h"
#include "engine/tween/animator.h"

namespace lanefall::inline ui {

// Triggers "Down" and "Up" on the animator `ani` as a finger comes and goes, and holds `otherAni`, an idle
// animation, still meanwhile.
class ClickMaskBtn : public Component, public PressHandler, public HoverHandler {
 public:
  void Configure(Fields& fields) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerExit(const PointerEvent&) override { Release(); }

 protected:
  void OnEnable() override;

 private:
  void Release();

  Ref<Animator> ani_, otherAni_;
};

}  // namespace lanefall::inline ui
