/*
 * Runs the steps around showing an ad: check whether it is allowed, note the request's context,
 * send the events, and ask the manager. The context lives in the shared
 * `AnalyticDataHelper::adData()`, which each rewarded or interstitial request overwrites. Native
 * ads take a path of their own, with their own events and cool-down. `BannerClaim` and the consent
 * form pair each start with its end, so that a banner or a waiting screen is not left behind.
 */
#include "services/ads/ad_requests.h"

#include "core/const.h"
#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "services/ads/ad_records.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_sdk_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/window/window.h"
#include "ui/window/window_manager.h"

namespace lanefall::inline services {
namespace {

// The event must be sent first, since the move leaves `context` without its values.
void BeginRequest(AdAnalticData context) {
  SdkMgr::SendShuShuEvent(Event_DataType::ads_request, context.GetPostData());
  AnalyticDataHelper::adData() = std::move(context);
}

bool IsInterstitialAllowed() {
  return !GlobalFunc::IsInterstitialCoolingDown() && !AdsManager::Instance().IsInterstitialCapReached();
}

// The request is noted after the show was asked for, and also when nothing is showing.
bool RequestInterstitial(AdType type, Event_DataPage page, AdSituation situation) {
  AdsManager& ads = AdsManager::Instance();
  ads.currentAdPosition = ToString(page);
  const bool showing = ads.ShowInterstitialVideo(type);
  BeginRequest({page, situation, AdKind::Interstitial});
  return showing;
}

}  // namespace

void ReportRewardedRequest(const RewardedAdRequest& request) {
  const AdsManager& ads = AdsManager::Instance();
  if (!request.buttonId.empty()) SdkMgr::SendButtonClick(request.page, request.buttonId);
  BeginRequest({request.page, request.situation, AdKind::Rewarded, request.itemId, request.position});
  if (request.reportClick)
    SdkMgr::SendShuShuEvent(Event_DataType::adv_buttonclick,
                            {{"is_initialization", ToText(ads.adn->initialized)}});
}

void RequestRewardedAd(AdRequester requester, const RewardedAdRequest& request) {
  AdsManager& ads = AdsManager::Instance();
  // This comes before the report, so a second tap sends no events and leaves the running ad's
  // context alone.
  if (ads.IsAdOnScreen()) return;
  ReportRewardedRequest(request);
  ads.ShowRewardAds(request.type, std::move(requester));
}

void ReportAdUnlock(const AdAnalticData& request) {
  SdkMgr::SendShuShuEvent(Event_DataType::advunlock_sucess, request.GetPostDataWithItem());
}

// `node` may be the top window's own node or anything beneath it. With no active window the answer
// is false.
bool AwaitedAt(const Node& node, bool latest) {
  if (!latest || !node.ActiveInHierarchy()) return false;
  const IWindow* top = WindowManager::ActiveWindow();
  const Node* shown = top ? top->WndObject() : nullptr;
  return shown && (&node == shown || node.IsUnder(*shown));
}

// When the limits forbid an ad, the request is not made and no event is sent.
bool RequestResultInterstitial() {
  return IsInterstitialAllowed() &&
         RequestInterstitial(AdType::ReusltAd, Event_DataPage::result, AdSituation::ResultInterstitial);
}

bool RequestReviveInterstitial() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  GameDataMgr& round = GameDataMgr::Instance();
  if (!AdsManager::Instance().adn->isInterstitialVideoAvailable() || round.isShowAdi ||
      !IsInterstitialAllowed() || records.GamePlayStatisticsCount() < 1 ||
      records.IsInTargetIp(Const::JpCountryCode))
    return false;
  // The round's one chance is marked before the ad is asked for, so it is spent even if the show
  // returns false. Readiness is tested above, so a round with no ad loaded keeps its chance.
  round.isShowAdi = true;
  return RequestInterstitial(AdType::Revive, Event_DataPage::revive, AdSituation::ReviveInterstitial);
}

void NotePopupClosed() {
  // The count is raised before the test: the first close makes it 1 and asks for nothing, the
  // second makes it 2 and asks.
  if (++NativeSDKManager::Instance().mainWndPopCount > 1) GlobalFunc::ShowNativeAd("closepoppage");
}

// A show that the manager would pass over must not be answered by a hide, which would end another's claim.
void BannerClaim::Show() {
  if (held_ || !HasPlayedFirstRound()) return;
  held_ = true;
  AdsManager::Instance().ShowBanner();
}

void BannerClaim::Hide() {
  AdsManager* ads = AdsManager::Find();
  // The claim is cleared first, whatever the other tests say, so a second call does nothing. The
  // destructor also comes through here, possibly when the manager is no longer there, hence `Find`
  // and the null tests.
  if (std::exchange(held_, false) && ads && ads->adn) ads->HideBanner();
}

bool IsInConsentRegion() { return Shared<Device>().Facts().consentRegion == ConsentRegion::Gdpr; }

// The pause on app-open ads and the waiting screen last until the form calls back. The callback
// captures nothing, so it does not depend on the window that opened the form.
void ShowConsentForm() {
  OpenAdManager::Instance().pauseOnOther = true;
  UIRoot::Instance().ShowAdWaiting(true);
  Shared<AdMediation>().ShowConsentForm([] {
    OpenAdManager::Instance().pauseOnOther = false;
    UIRoot::Instance().ShowAdWaiting(false);
  });
}

}  // namespace lanefall::inline services

namespace lanefall::GlobalFunc {

// True means that an ad was allowed, not that one appeared: with none loaded, the events report a
// fill of 0 and the result is still true.
bool ShowNativeAd(std::string_view position) {
  AdsManager& ads = AdsManager::Instance();
  // Refusing before anything is written keeps `currentAdPosition` naming the placement of the ad
  // already on screen.
  if (ads.IsAdOnScreen() || !IsNativeAdAllowed()) return false;

  const std::string placement(position);
  NativeSDKManager& natives = NativeSDKManager::Instance();
  ads.currentAdPosition = placement;
  natives.isShowNormalNative = true;
  SdkMgr::SendShuShuEvent("should_show", {{"position", "native"}});

  const MaxPriceData* winner = natives.NativeSDKPriceHigh(false, false);
  if (winner) {
    SdkMgr::SendShuShuEvent("native_ready",
                            {{"native_situation", placement}, {"ad_unit_id", winner->adUnitId}});
  } else {
    SdkMgr::SendShuShuEvent("native_shouldshow", {{"position", "native"}, {"native_situation", placement}});
  }
  SdkMgr::SendShuShuEvent("native_fill", {{"is_fill", winner ? 1 : 0}, {"position", "native"}});
  // Its close starts the gap before the next, at whichever placement that is asked for.
  if (winner) natives.ShowNativeAd(winner->adUnitId, NativeType::native, {}, StartNativeCoolDown);
  return true;
}

}  // namespace lanefall::GlobalFunc
