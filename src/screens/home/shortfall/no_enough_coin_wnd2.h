#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// Offers coins for a rewarded ad, when a prop or an entry fee costs more than the player has.
class NoEnoughCoinWnd2 : public Window<NoEnoughCoinWnd2>, public IAdRewarded {
 public:
  void OnAdRewarded(bool latest) override;

 private:
  void OnOpen(const WindowArg&) override;
  void OnClose() override { banner_.Hide(); }
  void OnAdBtnClick();
  void OnCloseBtnClick();

  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
