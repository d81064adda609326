#pragma once

#include "screens/home/decor/followed_periods.h"
#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// Shows how far the player got, while the missed tile offers its revive. A tap beside that tile takes a
// second off the offer's count-down.
class ReviveWnd : public Window<ReviveWnd> {
 protected:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;
  void OnClose() override;

 private:
  void ShowProgress();
  void SlideClearOfMissedRow();
  void OnBgClick();

  FollowedPeriods periods_;
  bool isInit_ = false;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
