/*
 * Starts the analytics, attribution and ad services, then waits in a routine until the ad side has
 * settled. `StartServices` also binds handlers that turn download results and revenue steps into
 * reports, with the `SdkMgr` instance as their owner. `WaitForAds` polls the ad managers that
 * `StartServices` brought into being.
 */
#include "services/start_services.h"

#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "resources/resource_events.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house_ad_view.h"
#include "services/ads/native_sdk_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "services/analytics/second_analytics.h"
#include "services/revenue/ad_revenue.h"

namespace lanefall::inline services {
namespace {

constexpr int kMostOpenAdWaits = 10;
constexpr double kOpenAdWaitSeconds = 0.5;

void ReportDownloads(SdkMgr* owner) {
  using enum Event_DataType;
  ResourceEvents& events = Shared<ResourceEvents>();
  events.onSongLoadRequest.Bind(owner,
                                [](int id) { SdkMgr::SendShuShuEvent(song_load_request, {.songId = id}); });
  events.onSongLoadSuccess.Bind(owner,
                                [](int id) { SdkMgr::SendShuShuEvent(song_load_success, {.songId = id}); });
  events.onSongLoadFail.Bind(owner, [](int id, const std::string& reason) {
    SdkMgr::SendShuShuEvent(song_load_fail, {.songId = id, .failReason = reason});
  });
  events.onDownloadResult.Bind(owner, [](bool succeeded) {
    SdkMgr::SendShuShuEvent(aws_request_result, {{"res", succeeded ? 1 : 0}});
  });
}

}  // namespace

void StartServices() {
  SdkMgr& sdk = SdkMgr::Instance();
  sdk.InitSdk();
  SdkMgr::SendEventAppsFlyer("af_app_opened");
  FirebaseSDK::Instance().Init();
  ReportDownloads(&sdk);
  RecordDataMgr::Instance().OnRevenueStep.Bind(&sdk, &ReportRevenueMark);

  HouseAdView::Create();
  // These two go to work as soon as they exist.
  AdsManager::Instance();
  OpenAdManager::Instance();
}

Routine WaitForAds() {
  LogInfo("waiting for open ad");
  // `isLaunchGame` is read before each wait, so the loop ends within about half a second of its
  // turning false, and after 10 waits of 0.5 seconds, 5 in all, if it stays true.
  if (OpenAdManager::Instance().CanShowOpenAd()) {
    for (int waits = 0; waits < kMostOpenAdWaits && OpenAdManager::Instance().isLaunchGame; ++waits)
      co_await Seconds(kOpenAdWaitSeconds);
  }
  // Going offline ends this wait too; without that, a launch with no connection could wait here
  // for good. `InitMax` runs whichever condition ended it.
  co_await Until([] { return AdsManager::Instance().adn->initialized || !Shared<Device>().IsOnline(); });
  NativeSDKManager::Instance().InitMax();
}

}  // namespace lanefall::inline services
