#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {

// The five stars of `RateWnd`. Only all five lead to the store's page, and only then does the game stop
// asking.
class RatePage : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { banner_.Hide(); }

 private:
  void Refresh();
  void SetStarCount(int count);
  void OnStarClick(int index) { SetStarCount(index + 1); }
  void RateConfirmBtnClick();
  void HideRateBtn();
  Routine RevealCloseButton();

  Ref<Node> starList_, confirmRateBtn_, rateHideBtn_;
  int starCount_ = 0;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
