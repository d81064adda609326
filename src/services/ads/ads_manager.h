#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/event.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline services {

struct MaxPriceData;

// The one door through which screens ask for an ad. It decides what is shown, keeps the daily caps, and tells
// the requester when the reward is earned. Most screens need only the short forms in ad_requests.h.
class AdsManager : public MonoSingleton<AdsManager> {
 public:
  void Init() override;

  // Shows a rewarded ad, or a native ad that pays better, or failing both an interstitial. With nothing to
  // show and `wait`, it covers the screen for three seconds and tries once more. At the daily cap it shows a
  // toast. While another ad is on screen it does nothing.
  void ShowRewardAds(AdType type, AdRequester src, bool wait = true);
  // Shows an interstitial, or a native ad in its place; true if it did, and then `OnAdiClosed` follows.
  // The cool-down is the caller's to check.
  bool ShowInterstitialVideo(AdType type);
  // Each show must be matched by a hide. Nothing is shown before the first round has been played.
  void ShowBanner();
  void HideBanner();

  // A rewarded ad, or an interstitial to stand in for it, is loaded.
  bool IsRewardAvailable();
  bool IsInterstitialCapReached() const;
  // From the call that shows a full-screen ad until it is closed or fails.
  bool IsAdOnScreen() const { return isAdOnScreen_; }

  // The ad network; never empty.
  Ref<AdNetwork> adn;
  // The placement that the next ad is reported under.
  std::string currentAdPosition;
  // The daily caps of interstitials and of rewarded ads.
  int adiCount = 20;
  int advCount = 30;

  // A rewarded request ended with nothing to show.
  Event<> OnAdsLoadFailed;
  // An interstitial, or a native ad in its place, is over: closed, or failed to show.
  Event<> OnAdiClosed;
  // A rewarded request is over, whatever was shown for it, if anything. Its reward, if any, came first or is
  // still to come.
  Event<> OnAdvClosed;

  // For the ad network and the native ads.

  // A full-screen ad begins or ends. Game time stands still under it.
  void BeginFullScreenAd(bool stopTime = true);
  void EndFullScreenAd();
  // Stops game time, or lets it run again if this stopped it and the pause page is not open.
  void ToggleGameActivities(bool isActive);
  void InterstitialAdClosedEvent();
  void InterstitialAdShowFailedEvent();
  // The player tapped the ad on screen. Only logged: what a click brings is the ad network's business.
  void InterstitialAdClickedEvent();
  void RewardedVideoClickedEvent();
  // The reward of an ad of `adUnit`, and its close, in either order. A reward that comes soon after the close
  // pays that ad's request, even when another request has come since; see `RewardedShow`. Answers whether
  // the report is a reward of its own to be reported now: a late one that paid something. One that the ad on
  // screen earned counts towards the day's cap at once, and is paid, and reported, at the close.
  bool RewardedVideoAdRewardedEvent(std::string_view adUnit);
  // A report of a reward of `adUnit` now would be the reward of an ad, and not a repeat of one, nor one that
  // comes too long after its ad's close, nor one of a unit that has shown nothing, nor one whose request
  // would pay nothing now.
  bool AwaitsReward(std::string_view adUnit) const;
  // Answers whether a reward that the ad earned on screen paid anything, and so is a reward of its own.
  bool RewardedVideoAdClosedEvent(std::string_view adUnit);
  void RewardedVideoAdShowFailedEvent(std::string_view adUnit);
  // Ask the ad network to load what is not loaded.
  void LoadInterstitial();
  void LoadRewardedAd();

 protected:
  void OnStart() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowNativeForReward(const MaxPriceData& native);
  void ShowInterstitialForReward();
  Routine AskAgain();
  Routine PrepareVideo(double delay, bool isFirstLoad);
  void OnNativeClose();
  void PayReward();
  // Whether anything was given.
  bool Pay(const AdRequester& requester, bool latest);
  static double Now();
  void FailRewardedRequest();
  void OnApplicationChange(bool returned);

  // The pending rewarded request, with its grant and its record, and why it was asked for, which the try
  // after the wait repeats.
  AdRequester source;
  AdType rewardType = AdType::UnlockSong;
  // An interstitial is standing in for it.
  bool noRewardAdAdi = false;
  // The last rewarded ad shown on a unit, for which a reward may still come. The reward and the close come in
  // either order; whichever is second pays.
  //
  // The ad keeps its request whole: the grant pays whatever has become of the window that asked, and the
  // request's own record names it in the reports, whatever was asked for since.
  //
  // A report of a reward names only the unit, and a unit shows one ad at a time, so each report is taken to
  // be the last shown ad's: while that ad is on screen, or after its close, the first report is its reward
  // and any further one repeats it, and pays nobody. An ad closed before its reward came waits for it until
  // the next ad of its unit is shown, from when a report may be that ad's, and at most `kLateRewardSeconds`.
  //
  // Only a reward that comes while its ad is on screen counts towards the day's cap. A reward is reported
  // once it has paid, at the close for an ad still on screen: a grant that finds its song or skin the
  // player's already (`Granted::Owned`) reports nothing, though it still takes on the player who waits for
  // the latest request, and one that finds nothing left (`Granted::Nothing`) tells no window either.
  struct RewardedShow {
    AdRequester requester;
    // Its reward has been reported.
    bool rewarded = false;
    // When it was closed, in unscaled seconds.
    std::optional<double> closedAt;
    // The player has asked for another rewarded ad since.
    bool superseded = false;
  };
  std::map<std::string, RewardedShow, std::less<>> rewardedShows_;
  // A reward comes within moments of its ad's close, if at all; one that has not come by then never will.
  static constexpr double kLateRewardSeconds = 60;
  RoutineHandle waiting_;
  bool isAdOnScreen_ = false;
  bool stoppedTime_ = false;
};

}  // namespace lanefall::inline services
