#pragma once

#include <string>

#include "engine/scene/node.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline screens {

// The home window's page that pays coins for an ad, once a day.
class CoinPage : public Component, public IAdRewarded {
 public:
  void OnAdRewarded(bool rewarded) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnAddCoinBtnClick();

  void Refresh();
  Routine FollowTheDay();

  // The day of the ad that is being watched, to which its coins belong.
  std::string askedOn_;
};

}  // namespace lanefall::inline screens
