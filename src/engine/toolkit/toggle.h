#pragma once

#include <vector>

#include "engine/toolkit/control.h"

namespace lanefall::inline engine {

class ToggleGroup;

// A switch, check box or tab. It shows the nodes of its `on` or of its `off` field, and joins the nearest
// `ToggleGroup` above it.
class Toggle : public Control {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void Configure(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;

 private:
  void Set(bool on, bool notify);
  void Show();
  ToggleGroup* Group() const;

  bool isOn_ = false;
  std::vector<Ref<Node>> shownOn_, shownOff_;
};

// Keeps at most one of the toggles under it on. The one that goes off is told first.
class ToggleGroup : public Component {
 public:
  // Whether a tap may switch off the one that is on.
  bool allowSwitchOff = false;

  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;

  void Configure(Fields& fields) override;
};

}  // namespace lanefall::inline engine
