#pragma once

#include <map>
#include <string>

#include "platform/ad_mediation.h"
#include "services/ads/ad_network.h"

namespace lanefall::inline services {

// The seconds to wait after the `failures`th failed load in a row: 2, 4 … 64, and then from 2 again. The
// app-open ad has one try at once between the two cycles.
double RetryDelay(AdFormat format, int failures);

// The ad network on the mediation service's client. It turns the client's answers into the ad manager's
// book-keeping, the prices of the race, the revenue reports and the analytics events.
class AdMax : public AdNetwork {
 public:
  // Makes the second analytics service's id for this installation the mediation's user id.
  static void InitInstanceIdForSdk();

  void Init() override;
  void cacheAdVideo() override;
  bool isAdVideoAvailable() override;
  void showAdVideo() override;
  void showAdVideo(std::string_view adUnit) override;
  void cacheInterstitialVideo() override;
  bool isInterstitialVideoAvailable() override;
  void showInterstitialVideo() override;
  void showBanner() override;
  void hideBanner() override;
  void LoadOpenAd() override;
  bool CanShowOpenAd() override;
  void ShowOpenAd() override;
  void showDebugView() override;

  // Read by `Init`.
  bool hasBanner = true;

 private:
  // The start goes on behind the launch's ad, so that the game is ready when that is closed.
  void showOpenAd(bool isStart);

  void StartClient();
  void Load(AdFormat format);
  Routine LoadAfter(AdFormat format, double seconds);

  void OnInitialized();
  void OnLoaded(const AdInfo& ad);
  void OnLoadFailed(const AdInfo& ad, const std::string& error);
  void OnDisplayed(const AdInfo& ad);
  void OnDisplayFailed(const AdInfo& ad, const std::string& error);
  void OnRewarded(const AdInfo& ad);
  void OnHidden(const AdInfo& ad);

  // The loads that have failed in a row.
  std::map<AdFormat, int> failures_;
  // By unit. A retry loads both rewarded units, so a timer for each failure would double their number at
  // every round.
  std::map<std::string, RoutineHandle> retries_;
  // What the ad loaded on each unit would bring.
  std::map<std::string, double> revenues_;
  int bannerCount_ = 0;
  bool isStarted_ = false;
};

}  // namespace lanefall::inline services
