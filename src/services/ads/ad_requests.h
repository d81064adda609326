#pragma once

#include <string_view>

#include "services/ads/ad_rewarded.h"
#include "services/analytics/ad_analtic_data.h"

namespace lanefall::inline engine {
class Node;
}

// The sequences that screens go through to show an ad, each with its events.
namespace lanefall::inline services {

struct RewardedAdRequest {
  AdType type;
  PageName page;
  AdSituation situation;
  AdPosition position{};
  // The skin or click effect that the ad unlocks.
  int itemId = 0;
  // If given, "button_click" is sent first, with the page and this button.
  std::string_view buttonId{};
  // Whether "adv_buttonclick" is sent.
  bool reportClick = true;
};

// Notes the request's context, sends "ads_request", and asks for the ad. A second tap, while an ad is on
// screen, does nothing.
//
//   RequestRewardedAd({this, skinId, [skinId](const AdAnalticData&) { return UnlockSkin(skinId); }},
//                     {AdType::UnlockSkin, Event_DataPage::shop, AdSituation::UnlockSkin,
//                      UMengHelper::kShopSkin, skinId});
void RequestRewardedAd(AdRequester requester, const RewardedAdRequest& request);
// All of that but the asking, for `GlobalFunc::UnlockSong`, which asks by itself.
void ReportRewardedRequest(const RewardedAdRequest& request);
// Sends "advunlock_sucess" for a rewarded request, from its own record (`AdGrant` is handed it), which a late
// reward does not share with the latest request.
void ReportAdUnlock(const AdAnalticData& request);
// For an `OnAdRewarded` that would take the player on, to the round of the song the ad was for or out of
// its window: whether the player is still there waiting for it. That is so when the reward answers the last
// rewarded request the player made (`latest`), and `node` is in the topmost window, with no round's loading
// or play, nor another window, over it. Otherwise the grant was all, and the player stays where they are.
bool AwaitedAt(const Node& node, bool latest);

// The interstitial of a result window, unless one was shown lately or the day's are used up. True if it is
// showing, and then `AdsManager::OnAdiClosed` follows.
bool RequestResultInterstitial();
// The interstitial of the revive offer: once in a round, under the same limits, and neither before the first
// result nor in Japan.
bool RequestReviveInterstitial();

// The player closed a pop-up. From the second since the last level load, that may bring a native ad.
void NotePopupClosed();

// One screen's claim on the banner, given up at the latest when the claim is destroyed. Unlike bare calls of
// `AdsManager`, showing or hiding twice counts once.
class BannerClaim {
 public:
  BannerClaim() = default;
  BannerClaim(const BannerClaim&) = delete;
  BannerClaim& operator=(const BannerClaim&) = delete;
  ~BannerClaim() { Hide(); }

  void Show();
  void Hide();

 private:
  bool held_ = false;
};

// Whether the player lives where consent to advertising is asked for, and the form that asks for it.
bool IsInConsentRegion();
void ShowConsentForm();

}  // namespace lanefall::inline services

namespace lanefall::GlobalFunc {

// Shows a native ad at a placement, such as "hometag", if one is loaded. False when none may be shown: in
// Russia, or too soon after another ad. Either way the caller goes on with its own work at once.
bool ShowNativeAd(std::string_view position);

}  // namespace lanefall::GlobalFunc
