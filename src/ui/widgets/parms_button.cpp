/*
 * Adds a text to a button's click: the base handling runs first, then `onStrClick` is raised with
 * the current `parameter`.
 */
#include "ui/widgets/parms_button.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(ParmsButton);

void ParmsButton::Configure(Fields& fields) {
  Button::Configure(fields);
  fields.Read("parameter", parameter);
}

void ParmsButton::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  onStrClick.Raise(parameter);
}

}  // namespace lanefall::inline ui
