/*
 * Taps and calls from code share `Click`, which does nothing unless the control answers.
 */
#include "engine/toolkit/button.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Button);

void Button::Click() {
  if (!Answers()) return;
  // Shared listeners hear of the click before the button's own.
  if (!silent) Shared<ControlEvents>().onClick.Raise(*this);
  onClick.Raise();
}

void Button::Configure(Fields& fields) {
  Control::Configure(fields);
  fields.Read("silent", silent);
}

}  // namespace lanefall::inline engine
