#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lanefall::inline services {

// The ad network that `AdsManager` drives. It loads ads, loads them again after failures, shows them, and
// tells the manager how each ended.
class AdNetwork : public Component {
 public:
  virtual void Init() = 0;

  // Rewarded ads.
  virtual void cacheAdVideo() = 0;
  virtual bool isAdVideoAvailable() = 0;
  // Shows the richer of the units that are ready: the one that `RewardedUnitToShow` names.
  virtual void showAdVideo() = 0;
  // Empty when neither is ready.
  virtual std::string RewardedUnitToShow() = 0;
  virtual void showAdVideo(std::string_view adUnit) = 0;

  // Interstitials. Each test that finds one ready is reported as "adi_ready".
  virtual void cacheInterstitialVideo() = 0;
  virtual bool isInterstitialVideoAvailable() = 0;
  virtual void showInterstitialVideo() = 0;

  // The banner stays until every show has been matched by a hide.
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;

  // App-open ads.
  virtual void LoadOpenAd() = 0;
  virtual bool CanShowOpenAd() = 0;
  virtual void ShowOpenAd() = 0;

  // Opens the client's test view.
  virtual void showDebugView() = 0;

  // The client has reported that it has started.
  bool initialized = false;
};

}  // namespace lanefall::inline services
