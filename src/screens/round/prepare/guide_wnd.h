#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

enum class GuideKind { FirstPlay = 0, TurningHold = 1 };

// A picture that teaches one thing before a round. Open it with a `GuideKind`.
class GuideWnd : public Window<GuideWnd> {
 public:
  // Opens the guide, if any, that the player needs for the loaded song. Each is shown once, and one at a
  // time.
  static void OpenIfDue();

  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

 protected:
  void OnOpen(const WindowArg& arg) override;

 private:
  void OnOkBtnClick();
};

}  // namespace lanefall::inline screens
