/*
 * Switches toggles on and off and keeps those of one group exclusive. Taps and setters both end in
 * Set, which turns off the others of the group before it raises its own event. A group stores no
 * list: its members are looked up in the node tree on every call.
 */
#include "engine/toolkit/toggle.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Toggle);
LANEFALL_COMPONENT(ToggleGroup);

void Toggle::Set(bool on, bool notify) {
  // Stored before any handler runs, so a handler that sets the same value again returns here
  // instead of recursing.
  if (std::exchange(isOn_, on) == on) return;
  if (const ToggleGroup* group = on ? Group() : nullptr) {
    for (Toggle* other : group->Toggles()) {
      if (other != this) other->Set(false, notify);
    }
  }
  Show();
  // A handler of the others may have switched this one again.
  if (notify && isOn_ == on) onValueChanged.Raise(on);
}

void Toggle::Show() {
  for (const Ref<Node>& node : shownOn_) {
    if (node) node->SetActive(isOn_);
  }
  for (const Ref<Node>& node : shownOff_) {
    if (node) node->SetActive(!isOn_);
  }
}

ToggleGroup* Toggle::Group() const { return GetNode().GetComponentInParent<ToggleGroup>(); }

void Toggle::OnCreate() { Show(); }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!Answers()) return;
  Shared<ControlEvents>().onClick.Raise(*this);
  const ToggleGroup* group = Group();
  // Without `allowSwitchOff`, a tap on the toggle that is on changes nothing, though onClick has
  // been raised.
  if (!isOn_ || !group || group->allowSwitchOff) SetIsOn(!isOn_);
}

void Toggle::Configure(Fields& fields) {
  Control::Configure(fields);
  fields.Read("isOn", isOn_);
  fields.Read("on", shownOn_);
  fields.Read("off", shownOff_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles = GetNode().GetComponentsInChildren<Toggle>();
  // Drops toggles that belong to another group nested under this one.
  std::erase_if(toggles, [this](Toggle* toggle) {
    return toggle->GetNode().GetComponentInParent<ToggleGroup>() != this;
  });
  return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
  const std::vector<Toggle*> toggles = Toggles();
  const auto on = std::ranges::find_if(toggles, &Toggle::IsOn);
  return on == toggles.end() ? nullptr : *on;
}

void ToggleGroup::Configure(Fields& fields) { fields.Read("allowOff", allowSwitchOff); }

}  // namespace lanefall::inline engine
