#pragma once

#include "play/ports.h"

namespace lanefall::inline app {

// Gives the play floor the real windows.
class RoundScreens : public Screens {
 public:
  void Open(Screen screen) override;
  void Hide(Screen screen) override;
  void Close(Screen screen) override;
  bool Exists(Screen screen) override;

  void ShowLoadProgress(float progress) override;
  void FadeOutLoading() override;
  void ShowSpeedUp() override;
};

}  // namespace lanefall::inline app
