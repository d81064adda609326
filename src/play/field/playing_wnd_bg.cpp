/*
 * A button that, besides its normal click handling, passes on the whole pointer event.
 */
#include "play/field/playing_wnd_bg.h"

#include "engine/scene/fields.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(PlayingWndBg);

void PlayingWndBg::Configure(Fields& fields) {
  Button::Configure(fields);
  self_ = GetNode();
}

void PlayingWndBg::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  // Raised after the button's own handling of the click.
  OnVectorClick(event);
}

}  // namespace lanefall::inline play
