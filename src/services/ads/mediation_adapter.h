#pragma once

#include <map>
#include <string>

#include "platform/ad_mediation.h"
#include "services/ads/ad_network.h"

namespace lanefall::inline services {

// The seconds to wait after the `failures`th failed load in a row of one unit: 2, 4 … 64, and then from 2
// again. The app-open ad has one try at once between the two cycles.
double RetryDelay(AdFormat format, int failures);

// The ad network on the mediation service's client. It turns the client's answers into the ad manager's
// book-keeping, the prices of the race, the revenue reports and the analytics events.
class AdMax : public AdNetwork {
 public:
  // Makes the second analytics service's id for this installation the mediation's user id.
  static void InitInstanceIdForSdk();

  // The names under which the rewarded and interstitial units are reported.
  static const std::map<std::string, std::string, std::less<>> AdsIdDic;
  // A unit's name in the reports; empty for a unit that has none.
  static std::string AliasOf(std::string_view unit);

  void Init() override;
  void cacheAdVideo() override;
  bool isAdVideoAvailable() override;
  void showAdVideo() override;
  std::string RewardedUnitToShow() override;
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
  // What the ad now loaded on each rewarded unit would bring; 0 when none is.
  std::map<std::string, double, std::less<>> AdsRevenueDic;

 private:
  // The start goes on behind the launch's ad, so that the game is ready when that is closed.
  void showOpenAd(bool isStart);

  void StartClient();
  // Loads the rewarded unit again after a failure, unless it is ready.
  void LoadRewardedAd(std::string_view unit);
  Routine LoadAfter(AdInfo ad, double seconds);

  void OnInitialized();
  void OnLoaded(const AdInfo& ad);
  void OnLoadFailed(const AdInfo& ad, const std::string& error);
  void OnDisplayed(const AdInfo& ad);
  void OnDisplayFailed(const AdInfo& ad, const std::string& error);
  void OnClicked(const AdInfo& ad);
  void OnRewarded(const AdInfo& ad);
  void OnHidden(const AdInfo& ad);

  // The step of the format's retry cycle: the loads that have failed in a row. Each rewarded unit counts its
  // own, so that two units that both fail wait 2, 4, 8 … seconds each, and not 2, 8, 32.
  int& RetryAttempt(const AdInfo& ad);

  std::map<std::string, int, std::less<>> retryRewardAttempt;
  int retryInterAttempt = 0;
  int retryOpenadAttempt = 0;
  // By unit, the timer of the next try.
  std::map<std::string, RoutineHandle> retries_;
  // Banner requests not yet released.
  int bannerCount = 0;
  bool isStarted_ = false;
};

}  // namespace lanefall::inline services
