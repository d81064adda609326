/*
 * Takes a request for an ad, chooses between a native ad, a rewarded ad and an interstitial, and
 * sees the request through to its payout. `source` holds the pending request, while
 * `rewardedShows_` keeps a copy for each rewarded unit shown, so a late reward still finds its own
 * request. The adapter reports closes, failures and rewards back here, after `EndFullScreenAd` has
 * lowered the `isAdOnScreen_` gate on a close or a failed display. However a rewarded request
 * ends, `OnAdvClosed` comes after any payment made at that point, and each path takes the request
 * out of shared state before it runs the grant.
 */
#include "services/ads/ads_manager.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"
#include "services/ads/ad_records.h"
#include "services/ads/ad_units.h"
#include "services/ads/mediation_adapter.h"
#include "services/ads/more_adi_mgr.h"
#include "services/ads/native_sdk_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "services/ports.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline services {
namespace {

using enum Event_DataType;

constexpr double kWaitSeconds = 3;
constexpr double kFirstLoadDelay = 1;
constexpr float kToastSeconds = 2;

int TodaysCount(std::string_view dayRecord) {
  return RecordDataMgr::Instance().GetRecordDataForDayInt(dayRecord);
}

void ShowWaiting(bool show) {
  if (UIRoot* root = UIRoot::Find()) root->ShowAdWaiting(show);
}

void ToastNoAds() {
  if (UIRoot* root = UIRoot::Find())
    root->ShowToast(LanguageManager::GetValidatedString("no_ads"), kToastSeconds);
}

void ReportFill(const char* position) {
  const int filled = NativeSDKManager::Instance().CanShowNative() ? 1 : 0;
  SdkMgr::SendShuShuEvent("native_fill", {{"is_fill", filled}, {"position", position}});
  SdkMgr::SendShuShuEvent("should_show", {{"position", position}});
}

}  // namespace

// `adn` must exist before `OnStart`, which uses it unchecked, as do most methods below.
void AdsManager::Init() { adn = GetNode().AddComponent<AdMax>(); }

void AdsManager::OnStart() {
  adn->Init();
  StartRoutine(PrepareVideo(kFirstLoadDelay, /*isFirstLoad=*/true));
}

// Waits for the client's `initialized` flag, since loads are asked for only after that. Rewarded
// ads are loaded here only on the first run, and only if no rewarded unit is ready; later reloads
// come from the close and failure events.
Routine AdsManager::PrepareVideo(double delay, bool isFirstLoad) {
  co_await Until([this] { return adn->initialized; });
  if (delay > 0) co_await Seconds(delay);
  LoadInterstitial();
  if (isFirstLoad && !adn->isAdVideoAvailable()) LoadRewardedAd();
}

void AdsManager::ShowRewardAds(AdType type, AdRequester src, bool wait) {
  if (isAdOnScreen_) return;
  // An earlier request may still be waiting for its second try. Its routine is stopped so that it
  // can't act on the new `source`, and the overlay is taken down here because the stopped routine
  // no longer will.
  waiting_.Stop();
  ShowWaiting(false);
  // A late reward for one of these ads still pays, but with `latest` false, as the player now
  // waits for something else.
  for (auto& [unit, show] : rewardedShows_) show.superseded = true;
  source = std::move(src);
  // The request was reported just before it was asked for; its record stays with its ad.
  source.SetRequest(AnalyticDataHelper::adData());
  rewardType = type;
  // With a cap of 30, a count of 29 still gets an ad and a count of 30 is refused.
  if (TodaysCount(RecordKey::kADVDailyCount) >= advCount) {
    ToastNoAds();
    return FailRewardedRequest();
  }

  // The result may be null. In that case, as when a native ad wins, `alias` stays empty; with no
  // winner the rewarded units and the interstitial are still tried below.
  const MaxPriceData* winner = NativeSDKManager::Instance().NativeSDKPriceHigh(false, true);
  if (winner) ReportFill("adv");
  // The events name the unit that will be shown, which is the richer of those that are ready.
  const std::string alias = winner && !winner->Native ? AdMax::AliasOf(adn->RewardedUnitToShow()) : "";
  SdkMgr::SendShuShuEvent(adv_should_show, {{"position", "adv"}, {"ad_unit_id", alias}});
  if (winner && winner->Native) return ShowNativeForReward(*winner);

  LogInfo("ShowRewardAds  wait:{}", ToText(wait));
  if (adn->isAdVideoAvailable()) {
    SdkMgr::SendShuShuEvent(adv_ready);
    SdkMgr::SendShuShuEvent(adv_request_success, {{"ad_unit_id", alias}});
    // From now on a report of this unit is this ad's, and an earlier ad of the unit waits no longer.
    rewardedShows_[adn->RewardedUnitToShow()] = {source};
    return adn->showAdVideo();
  }
  // These loads are too late for the tries above, but an ad that arrives within the wait can serve
  // the second try.
  adn->cacheAdVideo();
  if (adn->isInterstitialVideoAvailable()) return ShowInterstitialForReward();

  adn->cacheInterstitialVideo();
  // `AskAgain` passes `wait` as false, so the second try ends here instead of starting another
  // wait. `OnAdsLoadFailed` is sent before the `OnAdvClosed` that `FailRewardedRequest` sends.
  if (!wait) {
    OnAdsLoadFailed();
    return FailRewardedRequest();
  }
  ShowWaiting(true);
  waiting_ = StartRoutine(AskAgain());
}

// Both callbacks finish the request with `OnAdvClosed`, but only the second one pays, and it does
// so first.
void AdsManager::ShowNativeForReward(const MaxPriceData& native) {
  currentAdPosition = "advnative";
  NativeSDKManager::Instance().ShowNativeAd(
      native.adUnitId, NativeType::adv, Owned(this, &AdsManager::FailRewardedRequest), Owned(this, [this] {
        PayReward();
        OnAdvClosed();
      }));
}

void AdsManager::ShowInterstitialForReward() {
  SdkMgr::SendShuShuEvent(adv_supply_success,
                          {{"ad_unit_id", AdMax::AliasOf(AdMaxType::Interstitial_android)},
                           {"event_situation", static_cast<int>(AdSituation::Substitute)},
                           {"ads_type", static_cast<int>(AdKind::Interstitial)}});
  // The adapter builds its display reports from this same record, so the kind is changed before
  // the show.
  AnalyticDataHelper::adData().ads_type = AdKind::Interstitial;
  // Tells the close and failure events that this interstitial owes a reward. It is set before the
  // show, and whichever event comes first takes it back.
  noRewardAdAdi = true;
  currentAdPosition = "advnative";
  SdkMgr::SendShuShuEvent(adi_should_show, {{"position", "adv"}});
  SdkMgr::SendShuShuEvent(adi_request_success, {{"ad_unit_id", AdMaxType::Interstitial_android}});
  adn->showInterstitialVideo();
}

// The overlay takes every tap, so it must go even if game time stands still.
Routine AdsManager::AskAgain() {
  co_await RealSeconds(kWaitSeconds);
  // The handle is dropped first because `ShowRewardAds` stops whatever `waiting_` holds, which
  // would be this very routine.
  waiting_ = {};
  ShowWaiting(false);
  // The request may have lost its worth during the wait, or another ad may have come up.
  // `ShowRewardAds` would return silently under another ad, so the request is ended here and the
  // listeners still hear `OnAdvClosed`.
  if (source.PaysAnything() && !isAdOnScreen_) {
    ShowRewardAds(rewardType, source, /*wait=*/false);
  } else {
    FailRewardedRequest();
  }
}

// The pending request is always the player's latest.
void AdsManager::PayReward() { Pay(std::exchange(source, {}), /*latest=*/true); }

bool AdsManager::Pay(const AdRequester& requester, bool latest) {
  // Stays false unless `Reward` returns true, so a grant cut short by an exception counts as
  // unpaid.
  bool paid = false;
  Guarded([&] { paid = requester.Reward(latest); });
  return paid;
}

// Unscaled, because game time can stay at zero after the close, as it does under the pause page,
// and the time allowed for a late reward must still run out.
double AdsManager::Now() { return Shared<Clock>().UnscaledTime(); }

// Clears the request before telling the listeners, so one that asks again at once keeps its new
// request.
void AdsManager::FailRewardedRequest() {
  source = {};
  OnAdvClosed();
}

// An ad still on screen has no time limit. For one closed at second 100, a report at 160 is
// accepted, as 60 <= 60, and one at 161 is not.
bool AdsManager::AwaitsReward(std::string_view adUnit) const {
  const auto show = rewardedShows_.find(adUnit);
  if (show == rewardedShows_.end() || show->second.rewarded || !show->second.requester.PaysAnything())
    return false;
  const std::optional<double>& closedAt = show->second.closedAt;
  return !closedAt || Now() - *closedAt <= kLateRewardSeconds;
}

// Only a reward that comes while its ad is on screen counts towards the day's cap.
bool AdsManager::RewardedVideoAdRewardedEvent(std::string_view adUnit) {
  if (!AwaitsReward(adUnit)) {
    LogInfo("[AdManager] A reward of {} that no ad waits for: a repeated or a belated report", adUnit);
    return false;
  }
  const auto show = rewardedShows_.find(adUnit);
  RewardedShow& ad = show->second;
  // From here a repeated report fails `AwaitsReward`, so the day's count rises once per ad at
  // most.
  ad.rewarded = true;
  // It is reported at the close, once its grant has said whether it paid.
  if (!ad.closedAt) {
    CountToday(RecordKey::kADVDailyCount);
    return false;
  }

  // The request is moved out and the entry erased before the grant runs. If the grant leads to a
  // new ad on this unit, that ad's entry is then left alone, and `ad` is not used after the erase.
  const AdRequester requester = std::move(ad.requester);
  const bool latest = !ad.superseded;
  rewardedShows_.erase(show);
  return Pay(requester, latest);
}

bool AdsManager::RewardedVideoAdClosedEvent(std::string_view adUnit) {
  LoadRewardedAd();
  const auto show = rewardedShows_.find(adUnit);
  // A close without an open show, or a second close of the same ad, pays nothing and sends no
  // event.
  if (show == rewardedShows_.end() || show->second.closedAt) return false;
  source = {};
  // If the reward came first, the entry is paid and erased just below. If not, the entry stays
  // with this time on it: closed at 12 and rewarded at 15, the ad is paid by
  // `RewardedVideoAdRewardedEvent` instead.
  show->second.closedAt = Now();
  bool paid = false;
  if (show->second.rewarded) {
    const AdRequester requester = std::move(show->second.requester);
    const bool latest = !show->second.superseded;
    rewardedShows_.erase(show);
    paid = Pay(requester, latest);
  }
  OnAdvClosed();
  return paid;
}

void AdsManager::RewardedVideoAdShowFailedEvent(std::string_view adUnit) {
  LoadRewardedAd();
  // Only a show that never closed is dropped; a closed one may still be owed its late reward.
  if (const auto show = rewardedShows_.find(adUnit); show != rewardedShows_.end() && !show->second.closedAt)
    rewardedShows_.erase(show);
  FailRewardedRequest();
}

void AdsManager::LoadInterstitial() {
  if (adn) adn->cacheInterstitialVideo();
}

void AdsManager::LoadRewardedAd() {
  if (adn) adn->cacheAdVideo();
}

bool AdsManager::IsRewardAvailable() {
  // The interstitial check also sends `adi_ready` when it finds an ad, and the short circuit skips
  // it while a rewarded unit is ready.
  return adn->isAdVideoAvailable() || adn->isInterstitialVideoAvailable();
}

bool AdsManager::IsInterstitialCapReached() const {
  return TodaysCount(RecordKey::kADIDailyCount) >= adiCount;
}

// Returns true only on the two paths that start a show. The type is not used.
bool AdsManager::ShowInterstitialVideo(AdType) {
  if (isAdOnScreen_ || IsInterstitialCapReached()) return false;
  SdkMgr::SendShuShuEvent(adi_should_show);

  NativeSDKManager& natives = NativeSDKManager::Instance();
  if (const MaxPriceData* winner = natives.NativeSDKPriceHigh(true, false); winner && winner->Native) {
    SdkMgr::SendShuShuEvent("native_ready", {{"native_situation", "adinative"},
                                             {"event_situation", TopWindowName()},
                                             {"ad_unit_id", winner->adUnitId}});
    ReportFill("adi");
    // The first callback only signals `OnAdiClosed`; the second also counts the ad and starts a
    // cool-down before signalling it.
    natives.ShowNativeAd(winner->adUnitId, NativeType::adi, Owned(this, [this] { OnAdiClosed(); }),
                         Owned(this, &AdsManager::OnNativeClose));
    return true;
  }

  ReportFill("adi");
  if (!adn->isInterstitialVideoAvailable()) {
    LogInfo("[ADI]未找到可用的插屏广告");
    // Asks for a load, once the client has started, that can serve a later call. This call returns
    // false and sends no `OnAdiClosed`.
    StartRoutine(PrepareVideo(0, /*isFirstLoad=*/false));
    return false;
  }
  SdkMgr::SendShuShuEvent(adi_request_success, {{"ad_unit_id", AdMaxType::Interstitial_android}});
  adn->showInterstitialVideo();
  return true;
}

void AdsManager::InterstitialAdClosedEvent() {
  const bool stoodIn = std::exchange(noRewardAdAdi, false);
  OnAdiClosed();
  if (!stoodIn) return LoadInterstitial();
  LogInfo("[AdManager] GetAdvRewardByAdi");
  PayReward();
  OnAdvClosed();
  LoadInterstitial();
}

void AdsManager::InterstitialAdClickedEvent() { LogInfo("[AdManager] The interstitial was clicked"); }

void AdsManager::RewardedVideoClickedEvent() { LogInfo("[AdManager] The rewarded ad was clicked"); }

void AdsManager::InterstitialAdShowFailedEvent() {
  if (std::exchange(noRewardAdAdi, false)) return FailRewardedRequest();
  OnAdiClosed();
}

// Native ads are counted towards the interstitial cap here, at their close, while the network's
// own interstitials are counted when displayed. `addOnceRevenue` is reset last, so listeners of
// `OnAdiClosed` run before it is cleared.
void AdsManager::OnNativeClose() {
  CountToday(RecordKey::kADIDailyCount);
  if (NativeSDKManager::Instance().isShowNormalNative) {
    StartNativeCoolDown();
  } else {
    StartInterstitialCoolDown();
  }
  OnAdiClosed();
  RecordDataMgr::Instance().addOnceRevenue = 0;
}

void AdsManager::ShowBanner() {
  if (HasPlayedFirstRound()) adn->showBanner();
}

void AdsManager::HideBanner() { adn->hideBanner(); }

void AdsManager::BeginFullScreenAd(bool stopTime) {
  isAdOnScreen_ = true;
  OpenAdManager::Instance().pauseOnOther = true;
  if (stopTime) ToggleGameActivities(false);
}

// The adapter calls this before it passes on a close or failure, so that a grant or listener may
// ask for the next ad without being turned away by `isAdOnScreen_`.
void AdsManager::EndFullScreenAd() {
  isAdOnScreen_ = false;
  OpenAdManager::Instance().pauseOnOther = false;
  MoreAdiMgr::Instance().GetTouch();
  ToggleGameActivities(true);
}

void AdsManager::ToggleGameActivities(bool isActive) {
  Clock& clock = Shared<Clock>();
  if (!isActive) {
    // Remembers whether this class did the stopping. If the scale was 1, a second stop finds 0 but
    // keeps the mark; if the game was already at 0, the mark stays false and the end of the ad
    // leaves time stopped.
    stoppedTime_ = stoppedTime_ || clock.TimeScale() > 0;
    clock.SetTimeScale(0);
  } else if (std::exchange(stoppedTime_, false) && !Shared<RoundFacts>().isPausePageOn()) {
    clock.SetTimeScale(1);
  }
}

void AdsManager::OnApplicationFocus(bool focused) { OnApplicationChange(focused); }

void AdsManager::OnApplicationPause(bool paused) { OnApplicationChange(!paused); }

// Focus and pause changes both arrive here, so one return to the game may be reported twice;
// `exchange` lets only the first one act. Leaving the game does not touch `isInAd`.
void AdsManager::OnApplicationChange(bool returned) {
  MoreAdiMgr& idleAds = MoreAdiMgr::Instance();
  idleAds.GetTouch();
  if (!returned || !std::exchange(idleAds.isInAd, false)) return;
  if (UIRoot* root = UIRoot::Find()) root->HideToast();
}

}  // namespace lanefall::inline services
