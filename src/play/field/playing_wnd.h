#pragma once

#include "ui/window/window.h"

namespace lanefall::inline play {

// The window that holds the play field. All that it does is done by its `PlayingCom`.
class PlayingWnd : public Window<PlayingWnd> {
 public:
  PlayingWnd() {
    // The lanes end at the edge of the screen, where presses are measured from.
    mWindowStyle = WindowStyle::InRootLayer | WindowStyle::HideResources;
    easeIn = false;
  }

  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }
};

}  // namespace lanefall::inline play
