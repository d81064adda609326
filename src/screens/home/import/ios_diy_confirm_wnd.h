#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

// Offers to play the song that iOS has exported.
class IOSDIYConfirmWnd : public Window<IOSDIYConfirmWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

 private:
  void OnActive() override;
  void OnPlayBtnClick();
};

}  // namespace lanefall::inline screens
