#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline ui {
class UIResourceBar;
}

namespace lanefall::inline screens {

// Ends a match: settles it, shows the winner above the loser and the song's card, and offers the next match
// of the same tier. The fanfare and the prize wait for an interstitial to close.
class PkResultWnd : public Window<PkResultWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

 private:
  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnClose() override { banner_.Hide(); }

  void InitCom();
  void Refresh();
  void ShowPlayer(const Node& side);
  void ShowOpponent(const Node& side);
  void OnAdiClosedEvent();
  void Announce();
  Routine ResultWndAction();
  Routine ShowFailAni();
  void OnNextButtonClick();
  void OnBackButtonClick();

  UIResourceBar* resBar_ = nullptr;
  bool filled_ = false;
  bool adiReady_ = false;
  bool showNativeAd_ = false;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
