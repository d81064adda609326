#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

// Announces the daily period in which locked songs are free, and counts it down. It closes itself when the
// period is over, and only then: a clock put back before the start hides the time until it comes forward
// again.
class LimitTimeFreeWnd : public Window<LimitTimeFreeWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

 private:
  void OnOpen(const WindowArg&) override;
  Routine CountDown();
  // Shows the time left; false once the period is over.
  bool RefreshTime();
  void OnOkBtnClick();
};

}  // namespace lanefall::inline screens
