/*
 * Takes the second analytics service from `INIT` to `READY` or `FAILED`. The client's check of its
 * dependencies decides whether `InitializeFirebase` runs at all, and that step reports its start
 * and its outcome to the first analytics service.
 */
#include "services/analytics/second_analytics.h"

#include "core/game_log.h"
#include "engine/base/log.h"
#include "platform/reporting.h"
#include "services/ads/mediation_adapter.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline services {

void FirebaseSDK::Init() {
  GameLog::Debug("The second analytics service is being started");
  Shared<SecondAnalyticsClient>().CheckAndFixDependencies(Owned(this, &FirebaseSDK::OnDependenciesChecked));
}

void FirebaseSDK::OnDependenciesChecked(bool available) {
  // A failed check ends here without any `fbinitial` event.
  if (available) return InitializeFirebase();
  LogError("The second analytics service lacks what it needs, and stays off");
  firebaseStatus = FirebaseStatus::FAILED;
}

void FirebaseSDK::InitializeFirebase() {
  SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_start);
  try {
    AdMax::InitInstanceIdForSdk();
    firebaseStatus = FirebaseStatus::READY;
    SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_finish, {{"res", 1}});
  } catch (const std::exception& error) {
    LogError("错误{}", error.what());
    firebaseStatus = FirebaseStatus::FAILED;
    // The finish event is sent on failure too, with `res` 0 and the error's text.
    SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_finish, {{"res", 0}, {"error", error.what()}});
  }
}

}  // namespace lanefall::inline services
