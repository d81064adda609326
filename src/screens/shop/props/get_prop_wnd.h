#pragma once

#include "core/tables/prop_data.h"
#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// Offers a pack of one prop, for coins or for an ad, to a player who has run out before a round. Unlike the
// shop it sets no limit to how many may be held. Opened with the prop's row.
class GetPropWnd : public Window<GetPropWnd>, public IAdRewarded {
 public:
  void OnAdRewarded(bool latest) override;

 protected:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;
  void OnClose() override { banner_.Hide(); }

 private:
  void Refresh();
  void ShowPurchase();
  void OnCoinBtnClick();
  void OnAdBtnClick();
  void OnCloseBtnClick() { Close(); }

  const PropData* propData_ = nullptr;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
