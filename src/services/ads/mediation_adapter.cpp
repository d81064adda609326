/*
 * Turns the mediation client's events into loads, retries, reports and calls to `AdsManager`.
 * After `StartClient` has bound the handlers, an ad goes from load to display to hidden or failed,
 * and each handler branches on the ad's format. Loaded prices are kept in two places,
 * `AdsRevenueDic` for choosing between the rewarded units and `NativeSDKManager` for the race
 * against native ads; they are set and cleared together. A full-screen show begins with
 * `BeginFullScreenAd` and relies on `OnHidden` or `OnDisplayFailed` to end it.
 */
#include "services/ads/mediation_adapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"
#include "platform/reporting.h"
#include "platform/settings.h"
#include "services/ads/ad_records.h"
#include "services/ads/ad_units.h"
#include "services/ads/ads_manager.h"
#include "services/ads/more_adi_mgr.h"
#include "services/ads/native_sdk_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "services/revenue/ad_revenue.h"
#include "services/revenue/audience.h"
#include "services/revenue/thresholds.h"

namespace lanefall::inline services {
namespace {

using enum Event_DataType;

constexpr int kRetrySteps = 6;

AdMediation& Client() { return Shared<AdMediation>(); }

void LoadUnlessReady(AdFormat format, std::string_view unit) {
  if (!Client().IsReady(unit)) Client().Load(format, unit);
}

// The two formats that screens ask for, and that have a context in the reports.
bool IsRequested(const AdInfo& ad) {
  return ad.format == AdFormat::Rewarded || ad.format == AdFormat::Interstitial;
}

// Each rewarded unit has its own entry in the price race.
void SetRewardPrice(const AdInfo& ad) {
  NativeSDKManager& natives = NativeSDKManager::Instance();
  if (ad.adUnitId == AdMaxType::Reward_Android1) return natives.SetMaxRewardPrice2(ad);
  natives.SetMaxRewardPrice(ad);
}

// Must choose by unit just as `SetRewardPrice` does, so that one unit's close leaves the other's
// price in the race.
void ClearRewardPrice(const AdInfo& ad) {
  NativeSDKManager& natives = NativeSDKManager::Instance();
  if (ad.adUnitId == AdMaxType::Reward_Android1) return natives.SetMaxReward2Closed(ad);
  natives.SetMaxRewardClosed(ad);
}

// A request is reported failed once, by the first failure that comes while it waits for its ad.
void ReportRequestFail(const std::string& error) {
  AdAnalticData& request = AnalyticDataHelper::adData();
  // An empty record is left unmarked, because `ContainsData` is tested first. `OnDisplayed` sets
  // the same mark, so a failure after a successful display is not reported against that request.
  if (!request.ContainsData() || std::exchange(request.isSettled, true)) return;
  SdkMgr::SendShuShuEvent(ads_request_fail, request.GetPostData(error));
}

}  // namespace

// `std::less<>` allows a lookup by `string_view` without building a string.
const std::map<std::string, std::string, std::less<>> AdMax::AdsIdDic{
    {AdMaxType::Reward_Android, "Adv1"},
    {AdMaxType::Reward_Android1, "Adv2"},
    {AdMaxType::Interstitial_android, "Adi1"}};

// Gives an empty string for a unit without an alias, such as the banner or the app-open unit.
std::string AdMax::AliasOf(std::string_view unit) {
  const auto alias = AdsIdDic.find(unit);
  return alias == AdsIdDic.end() ? "" : alias->second;
}

// Seconds to wait after the given number of failures in a row, which must be at least 1. The
// delays are 2, 4, 8, 16, 32 and 64; the seventh failure starts again at 2. App-open ads have one
// step more: their seventh retry comes after 0 seconds and the eighth after 2.
double RetryDelay(AdFormat format, int failures) {
  const int cycle = format == AdFormat::AppOpen ? kRetrySteps + 1 : kRetrySteps;
  const int step = (failures - 1) % cycle + 1;
  return step > kRetrySteps ? 0 : 1 << step;
}

void AdMax::InitInstanceIdForSdk() {
  Shared<SecondAnalyticsClient>().RequestInstanceId([](const std::string& id) { Client().SetUserId(id); });
}

void AdMax::Init() {
  // A second call must not bind the handlers again, so it only logs; the revenue thresholds are
  // loaded on every call.
  if (std::exchange(isStarted_, true)) {
    LogError("[AdManager] The mediation client has been started already");
  } else {
    StartClient();
  }
  LoadRevenueThresholds(this);
}

void AdMax::StartClient() {
  AdMediation& client = Client();
  // All handlers are bound before `Start`, so none of the events it leads to is missed.
  client.onInitialized.Bind(this, &AdMax::OnInitialized);
  client.onLoaded.Bind(this, &AdMax::OnLoaded);
  client.onLoadFailed.Bind(this, &AdMax::OnLoadFailed);
  client.onDisplayed.Bind(this, &AdMax::OnDisplayed);
  client.onDisplayFailed.Bind(this, &AdMax::OnDisplayFailed);
  client.onRewarded.Bind(this, &AdMax::OnRewarded);
  client.onHidden.Bind(this, &AdMax::OnHidden);
  client.onRevenuePaid.Bind(this, [](const AdInfo& ad) {
    if (ad.format == AdFormat::Interstitial) OnInterstitialPaidEvent(ad);
    if (ad.format == AdFormat::Rewarded) OnRewardAdPaidEvent(ad);
    if (ad.format == AdFormat::Banner) OnBannerAdPaidEvent(ad);
    if (ad.format == AdFormat::AppOpen) OnOpenAdPaidEvent(ad);
  });
  client.onClicked.Bind(this, &AdMax::OnClicked);

  SdkMgr::SendShuShuEvent(maxinitial_start);
  try {
    // An exception here is reported and goes no further. The flag that `PrepareVideo` waits for is
    // set only in `OnInitialized`, not by this call's return.
    client.Start(Shared<Settings>().mediationKey);
    SdkMgr::SendShuShuEvent(maxinitial_finish, {{"res", 1}});
  } catch (const std::exception& error) {
    SdkMgr::SendShuShuEvent(maxinitial_finish, {{"res", 0}, {"error", error.what()}});
  }
  if (hasBanner)
    client.CreateBanner(AdMaxType::Banner_Android,
                        {.extraParameters = {{"adaptive_banner", "true"}}, .background = {0, 0, 0, 1}});
}

void AdMax::cacheAdVideo() {
  for (const char* unit : kRewardedUnits) LoadUnlessReady(AdFormat::Rewarded, unit);
}

bool AdMax::isAdVideoAvailable() {
  return std::ranges::any_of(kRewardedUnits, [](const char* unit) { return Client().IsReady(unit); });
}

// The first unit on a tie.
std::string AdMax::RewardedUnitToShow() {
  std::string richest;
  double richestRevenue = 0;
  for (const char* unit : kRewardedUnits) {
    if (!Client().IsReady(unit)) continue;
    const double revenue = AdsRevenueDic[unit];
    // The empty test lets the first ready unit in even at revenue 0; after that only a strictly
    // higher revenue replaces it. With 0 and 0.01 the second unit wins. The result is empty if no
    // unit is ready.
    if (richest.empty() || revenue > richestRevenue)
      std::tie(richest, richestRevenue) = std::tuple(unit, revenue);
  }
  return richest;
}

void AdMax::showAdVideo() {
  if (const std::string unit = RewardedUnitToShow(); !unit.empty()) showAdVideo(unit);
}

void AdMax::showAdVideo(std::string_view adUnit) {
  // Checked before `BeginFullScreenAd`: without an ad to show, no event would follow to let game
  // time run and lower the on-screen gate again.
  if (!Client().IsReady(adUnit)) return;
  AdsManager::Instance().BeginFullScreenAd();
  Client().Show(adUnit);
}

void AdMax::cacheInterstitialVideo() {
  LoadUnlessReady(AdFormat::Interstitial, AdMaxType::Interstitial_android);
}

// More than a query: each call that finds an ad ready also sends `adi_ready`.
bool AdMax::isInterstitialVideoAvailable() {
  if (!Client().IsReady(AdMaxType::Interstitial_android)) return false;
  SdkMgr::SendShuShuEvent(adi_ready);
  return true;
}

void AdMax::showInterstitialVideo() {
  if (!Client().IsReady(AdMaxType::Interstitial_android)) return;
  AdsManager::Instance().BeginFullScreenAd();
  Client().Show(AdMaxType::Interstitial_android);
}

void AdMax::showBanner() {
  // Counts the screens that want the banner. After two shows, the first hide leaves 1 and the
  // banner stays; the second brings 0 and hides it.
  ++bannerCount;
  Client().SetBannerShown(true);
}

void AdMax::hideBanner() {
  // Stops at 0, so a surplus hide can't cancel out a later show.
  bannerCount = std::max(bannerCount - 1, 0);
  if (bannerCount == 0) Client().SetBannerShown(false);
}

void AdMax::LoadOpenAd() { LoadUnlessReady(AdFormat::AppOpen, AdMaxType::OpenID); }

bool AdMax::CanShowOpenAd() { return Client().IsReady(AdMaxType::OpenID); }

void AdMax::ShowOpenAd() { showOpenAd(/*isStart=*/false); }

void AdMax::showOpenAd(bool isStart) {
  // The `IsAdOnScreen` test keeps an app-open ad from starting over another full-screen ad.
  if (!CanShowOpenAd() || !OpenAdManager::Instance().IsAdAvailable() || AdsManager::Instance().IsAdOnScreen())
    return;
  // At launch, game time is left running under the ad.
  AdsManager::Instance().BeginFullScreenAd(/*stopTime=*/!isStart);
  Client().Show(AdMaxType::OpenID);
}

void AdMax::showDebugView() { Client().ShowDebugger(); }

// Returns a reference, so callers can raise or reset the counter in place. Rewarded ads have one
// counter per unit; banners never get here, as both callers return early for them.
int& AdMax::RetryAttempt(const AdInfo& ad) {
  if (ad.format == AdFormat::Interstitial) return retryInterAttempt;
  if (ad.format == AdFormat::AppOpen) return retryOpenadAttempt;
  return retryRewardAttempt[ad.adUnitId];
}

void AdMax::LoadRewardedAd(std::string_view unit) { LoadUnlessReady(AdFormat::Rewarded, unit); }

// Takes the ad by value: the routine goes on after the callback has returned, when a reference to
// the client's ad might no longer be valid. The load is skipped if the unit has become ready by
// then.
Routine AdMax::LoadAfter(AdInfo ad, double seconds) {
  co_await Seconds(seconds);
  if (ad.format == AdFormat::Rewarded) LoadRewardedAd(ad.adUnitId);
  if (ad.format == AdFormat::Interstitial) cacheInterstitialVideo();
  if (ad.format == AdFormat::AppOpen) LoadOpenAd();
}

void AdMax::OnInitialized() {
  LogInfo("[AdManager] The mediation client has started; app-open ad ready: {}", CanShowOpenAd());
  // The app-open ad is asked for first; the other formats' first loads wait in `PrepareVideo`
  // until `initialized` is set.
  LoadOpenAd();
  initialized = true;
}

void AdMax::OnLoaded(const AdInfo& ad) {
  if (ad.format == AdFormat::Banner) return LogInfo("[AdManager] The banner has loaded");
  // Success ends the run of failures, so the next failure waits 2 seconds again.
  RetryAttempt(ad) = 0;
  NativeSDKManager& natives = NativeSDKManager::Instance();
  if (ad.format == AdFormat::Rewarded) {
    // A loaded rewarded unit starts both cycles afresh.
    for (const char* unit : kRewardedUnits) retryRewardAttempt[unit] = 0;
    SetRewardPrice(ad);
    SdkMgr::SendShuShuEvent(adv_load_success, {{"ad_unit_id", AliasOf(ad.adUnitId)}});
    // `RewardedUnitToShow` compares these figures, while `SetRewardPrice` above serves the race
    // with native ads.
    AdsRevenueDic[ad.adUnitId] = ad.revenue;
    MeasureDayEcpm(ad.revenue);
  } else if (ad.format == AdFormat::Interstitial) {
    natives.SetMaxInterPrice(ad);
    SdkMgr::SendShuShuEvent(adi_load_success, {{"ad_unit_id", AliasOf(ad.adUnitId)}});
    MeasureDayEcpm(ad.revenue);
  } else if (ad.format == AdFormat::AppOpen && OpenAdManager::Instance().isLaunchGame) {
    showOpenAd(/*isStart=*/true);
    // Cleared by the first app-open load, whether or not the ad could be shown, so later loads
    // only wait to be asked for.
    OpenAdManager::Instance().isLaunchGame = false;
  }
}

void AdMax::OnLoadFailed(const AdInfo& ad, const std::string& error) {
  if (ad.format == AdFormat::Banner) return LogInfo("[AdManager] The banner failed to load: {}", error);

  // One retry per unit: a new failure replaces the pending retry, so loads of the same unit don't
  // pile up.
  RoutineHandle& retry = retries_[ad.adUnitId];
  retry.Stop();
  // The counter is raised before use, so the first failure passes 1 and waits 2 seconds.
  retry = StartRoutine(LoadAfter(ad, RetryDelay(ad.format, ++RetryAttempt(ad))));

  // Unlike a failed display, a failed load leaves the idle ad's mark: the retries fail every few seconds
  // while no ads are to be had, and each would start another idle attempt with nothing to show.
  if (IsRequested(ad)) ReportRequestFail(error);
  // Sent for every failed load of a rewarded unit, whereas `ReportRequestFail` speaks once per
  // request.
  if (ad.format == AdFormat::Rewarded) SdkMgr::SendShuShuEvent(adv_reward_fail, {{"reason", error}});
}

void AdMax::OnDisplayed(const AdInfo& ad) {
  if (!IsRequested(ad)) return;
  const std::string alias = AliasOf(ad.adUnitId);
  AdAnalticData& request = AnalyticDataHelper::adData();
  // Marks the request as answered, so a failure that comes later is not reported against it as
  // well.
  request.isSettled = true;
  const EventData post = request.GetPostData().Set("ad_unit_id", alias);
  SdkMgr::SendShuShuEvent(ads_request_success, post);
  SdkMgr::SendShuShuEvent(ads_show, post);

  // Beside the "adv_request_success" sent when the ad was asked for, the display sends its own, with the
  // network and the revenue value (a thousandth of the ad's revenue) that the reports are read for.
  if (ad.format == AdFormat::Rewarded) {
    SdkMgr::SendShuShuEvent(adv_show_success, {{"network", ad.networkName}, {"ad_unit_id", alias}});
    SdkMgr::SendShuShuEvent(adv_request_success, {{"network", ad.networkName},
                                                  {"value", fmt::format("{:.10f}", ad.revenue / 1000)},
                                                  {"ad_unit_id", alias}});
  } else {
    SdkMgr::SendShuShuEvent(adi_show_success, {{"network", ad.networkName}, {"ad_unit_id", alias}});
    // An interstitial counts towards its cap as soon as it is displayed, including one that stands
    // in for a rewarded ad. Rewarded ads are counted when their reward comes.
    CountToday(RecordKey::kADIDailyCount);
    StartInterstitialCoolDown();
    OpenAdManager::Instance().pauseOnOther = false;
  }
}

void AdMax::OnDisplayFailed(const AdInfo& ad, const std::string& error) {
  LogInfo("[AdManager] {} failed to display: {}", NameOf(ad.format), error);
  AdsManager& ads = AdsManager::Instance();
  // Lowers the on-screen gate before the failure is passed on, since listeners may ask for another
  // ad at once.
  ads.EndFullScreenAd();
  if (ad.format == AdFormat::Rewarded) {
    ClearRewardPrice(ad);
    // The price goes before the failure event, because that event reloads the unit and the new
    // load sets a new price.
    AdsRevenueDic[ad.adUnitId] = 0;
    ads.RewardedVideoAdShowFailedEvent(ad.adUnitId);
    SdkMgr::SendShuShuEvent(adv_show_fail, {{"ad_unit_id", AliasOf(ad.adUnitId)}, {"reason", error}});
    ReportRequestFail(error);
  } else if (ad.format == AdFormat::Interstitial) {
    NativeSDKManager::Instance().SetMaxInterClosed(ad);
    cacheInterstitialVideo();
    ReportRequestFail(error);
    // Without an ad on screen the mark must go, or the next return to the game would be taken for
    // a return from an ad.
    MoreAdiMgr::Instance().isInAd = false;
    ads.InterstitialAdShowFailedEvent();
  } else if (ad.format == AdFormat::AppOpen) {
    LoadOpenAd();
  }
}

void AdMax::OnClicked(const AdInfo& ad) {
  if (ad.format == AdFormat::Interstitial) return AdsManager::Instance().InterstitialAdClickedEvent();
  if (ad.format == AdFormat::Rewarded) return AdsManager::Instance().RewardedVideoClickedEvent();
  LogInfo("[AdManager] {} clicked", NameOf(ad.format));
}

void AdMax::OnRewarded(const AdInfo& ad) {
  LogInfo("[AdManager] Reward received from {}", ad.adUnitId);
  OpenAdManager::Instance().pauseOnOther = false;
  // A repeated report, or a late one that finds nothing left to give, is no reward of its own; one that the
  // ad on screen earned is reported at its close, once it has paid.
  if (AdsManager::Instance().RewardedVideoAdRewardedEvent(ad.adUnitId))
    SdkMgr::SendShuShuEvent(adv_reward_success);
}

void AdMax::OnHidden(const AdInfo& ad) {
  AdsManager& ads = AdsManager::Instance();
  // Comes first for every format, so the grants and listeners run with the gate down and game time
  // restored, unless the pause page holds it.
  ads.EndFullScreenAd();
  if (ad.format == AdFormat::Rewarded) {
    // Both prices belong to the ad just shown. They are cleared before the close event, which asks
    // for the unit's next ad, so the clearing can't wipe the new ad's price.
    ClearRewardPrice(ad);
    AdsRevenueDic[ad.adUnitId] = 0;
    StartInterstitialCoolDown();
    // A reward that the ad earned on screen is reported once it has paid, as a late one is.
    if (ads.RewardedVideoAdClosedEvent(ad.adUnitId)) SdkMgr::SendShuShuEvent(adv_reward_success);
  } else if (ad.format == AdFormat::Interstitial) {
    NativeSDKManager::Instance().SetMaxInterClosed(ad);
    // The interstitial's next load is asked for inside this event, after its listeners and any
    // owed reward; the app-open ad below is reloaded directly.
    ads.InterstitialAdClosedEvent();
  } else if (ad.format == AdFormat::AppOpen) {
    LoadOpenAd();
  }
}

}  // namespace lanefall::inline services
