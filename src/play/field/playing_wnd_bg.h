#pragma once

#include "engine/toolkit/button.h"

namespace lanefall::inline play {

// The button of the play field's background, which takes the touches that no tile does and tells where they
// were.
class PlayingWndBg : public Button {
 public:
  Event<const PointerEvent&> OnVectorClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace lanefall::inline play
