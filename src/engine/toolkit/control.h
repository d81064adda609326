#pragma once

#include "engine/base/event.h"
#include "engine/toolkit/pointer.h"
#include "engine/toolkit/role.h"

namespace lanefall::inline engine {

// What buttons, toggles, sliders and text boxes share. A control is touched through any graphic in its
// branch, and through its own rectangle, which needs no picture.
//
// It sinks a little under a finger and pales while it is not interactable. Both happen only in the drawing,
// so the node's scale and colours stay free for tweens. A subclass that overrides a hook calls the base's.
class Control : public Component, public PressHandler {
 public:
  static constexpr Role kRole = Role::Control;
  Control() { SetRole(kRole); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether it answers now: it is enabled and interactable, and so are the groups above it.
  bool Answers() const;
  bool Pressed() const { return fingers_ > 0; }

  // How the branch is drawn just now.
  float DrawnScale() const;
  float DrawnAlpha() const { return interactable_ ? 1 : disabledAlpha; }

  // 1 for no answer to a press. One as large as a page gives none anyway.
  float pressedScale = 0.94f;
  float disabledAlpha = 0.5f;
  // How far beyond its rectangle it can be touched.
  float reach = 0;

  void Configure(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool interactable_ = true;
  int fingers_ = 0;
  float sunk_ = 0;
};

// Reached as Shared<ControlEvents>(), for what every control does alike, such as its sound.
struct ControlEvents {
  // A button, toggle or drop-down was clicked. Raised before the control's own event.
  Event<Control&> onClick;
};

}  // namespace lanefall::inline engine
