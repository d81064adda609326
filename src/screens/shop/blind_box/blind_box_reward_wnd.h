#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

// Tells of the double coins that a completed box has brought. Its button starts a song to earn them with.
class BlindBoxRewardWnd : public Window<BlindBoxRewardWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

 private:
  void OnOpen(const WindowArg&) override;
  void OnGetBtnClick();
};

}  // namespace lanefall::inline screens
