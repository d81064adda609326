/*
 * One flag, true unless the fields say otherwise, makes one of two nodes active and the other
 * inactive; either may be missing.
 */
#include "ui/widgets/switcher.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(Switcher);

void Switcher::Configure(Fields& fields) {
  fields.Read("turnOn", turnOn_);
  fields.Read("turnOff", turnOff_);
  fields.Read("isOn", isOn_);
}

void Switcher::SetIsOn(bool on) {
  isOn_ = on;
  if (turnOn_) turnOn_->SetActive(on);
  if (turnOff_) turnOff_->SetActive(!on);
}

}  // namespace lanefall::inline ui
