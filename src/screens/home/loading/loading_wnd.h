#pragma once

#include "engine/tween/tween.h"
#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline engine {
class CanvasGroup;
}

namespace lanefall::inline screens {

// Covers the screen while the game starts, with its logo, and whenever a song loads after that, with a guide
// and tips. It is hidden rather than closed, which is how it knows the first time from the others.
class LoadingWnd : public Window<LoadingWnd> {
 public:
  LoadingWnd();

  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }

  // From 0 to 1. The bar never moves back, and runs to 95 % by itself in a second.
  void ShowProcess(float percent);
  // Fades out; the start-up's look goes at once.
  void HideWithAlpha();

 private:
  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnHide() override;
  void OnBackBtnClick();

  void ShowNotice();
  void ShowGuide();
  void StartTips();
  void ShowTip(int index);
  int NextTipIndex() const;
  Routine RunProgress();

  Ref<CanvasGroup> group_;
  bool firstEnter_ = true;
  BannerClaim banner_;
  float processNum_ = 0;
  int lastTipIndex_ = 0;
  RoutineHandle progress_;
  Tween tips_, fadeOut_;
};

}  // namespace lanefall::inline screens
