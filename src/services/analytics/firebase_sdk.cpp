/*
 * Brings up the second analytics service and forwards events to it. `Init` only asks the client to
 * check its dependencies; the answer arrives in `OnDependenciesChecked`, which either goes on to
 * `InitializeFirebase` or marks the service as failed. Until the status is `READY`, `LogEvent`
 * drops what it gets and keeps nothing for later.
 */
#include "services/analytics/firebase_sdk.h"

#include "engine/base/log.h"
#include "platform/reporting.h"
#include "services/ads/ad_max.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline services {
namespace {

// A plain `int` counts among the texts: 3 is sent as "3", while a 64-bit 3 stays a number.
ReportValue ToParameter(const EventValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  return ToText(value);
}

}  // namespace

void FirebaseSDK::Init() {
  Shared<SecondAnalyticsClient>().CheckAndFixDependencies(Owned(this, &FirebaseSDK::OnDependenciesChecked));
}

void FirebaseSDK::OnDependenciesChecked(bool available) {
  if (available) return InitializeFirebase();
  LogError("The second analytics service lacks what it needs, and stays off");
  status_ = FirebaseStatus::FAILED;
}

void FirebaseSDK::InitializeFirebase() {
  SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_start);
  try {
    AdMax::InitInstanceIdForSdk();
    // Set only after the ad side has its instance id, so an exception there ends in `FAILED`.
    status_ = FirebaseStatus::READY;
    SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_finish, {{"res", 1}});
  } catch (const std::exception& error) {
    LogError("错误{}", error.what());
    status_ = FirebaseStatus::FAILED;
    SdkMgr::SendShuShuEvent(Event_DataType::fbinitial_finish, {{"res", 0}, {"error", error.what()}});
  }
}

void FirebaseSDK::LogEvent(std::string_view name, const EventData& param) const {
  if (status_ != FirebaseStatus::READY) return;
  ReportFields parameters;
  for (const auto& [key, value] : param) parameters.emplace_back(key, ToParameter(value));
  Shared<SecondAnalyticsClient>().LogEvent(name, parameters);
}

}  // namespace lanefall::inline services
