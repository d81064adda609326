#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline screens {

// The home window's page that pays coins for an ad, once a day.
class CoinPage : public Component, public IAdRewardedItem {
 public:
  // The item of a request is the day it was asked on, to which its coins belong, as days since 1970.
  void OnAdRewarded(bool latest, int day) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnAddCoinBtnClick();

  void Refresh();
  Routine FollowTheDay();
};

}  // namespace lanefall::inline screens
