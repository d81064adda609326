#include "services/device/att_manager.h"

#include "core/records/record_keys.h"
#include "core/time/calendar.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "services/ads/open_ad_manager.h"

namespace lanefall::inline services {
namespace {

// The year, the month and the day, as 20260315. A stamp of year and day alone would take the 15th of April
// for the 15th of March.
int TodayStamp() {
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(LocalNow()));
  return (static_cast<int>(today.year()) * 100 + static_cast<int>(static_cast<unsigned>(today.month()))) *
             100 +
         static_cast<int>(static_cast<unsigned>(today.day()));
}

}  // namespace

void ATTManager::ShowPopMessage() {
  if (!CheckRequestAtt() || HasCheckShow || !Shared<Permissions>().TrackingNeedsAuthorization() ||
      GetAuthorizationTrackingStatus() == TrackingStatus::Authorized)
    return;
  OpenAdManager::Instance().pauseOnOther = true;
  RequestAuthorizationTracking();
  RecordRequestAtt();
}

int ATTManager::RequestDay() { return Shared<Preferences>().GetInt(RecordKey::kAttRequestDay, -1); }

void ATTManager::SetRequestDay(int stamp) { Shared<Preferences>().SetInt(RecordKey::kAttRequestDay, stamp); }

bool ATTManager::CheckRequestAtt() const {
  LogInfo("[AttManager] Get Record {}", TodayStamp());
  return RequestDay() != TodayStamp();
}

void ATTManager::RecordRequestAtt() {
  SetRequestDay(TodayStamp());
  LogInfo("[AttManager] Set Record {}", TodayStamp());
}

void ATTManager::RequestAuthorizationTracking() {
  LogInfo("Tracking status at start: {0}", static_cast<int>(GetAuthorizationTrackingStatus()));
  Shared<Permissions>().RequestTracking(this, [this](TrackingStatus status) { OnReceiveCallback(status); });
}

TrackingStatus ATTManager::GetAuthorizationTrackingStatus() const { return Shared<Permissions>().Tracking(); }

// Where the prompt did not send the game to the background, nothing else would end the excuse.
void ATTManager::OnReceiveCallback(TrackingStatus status) {
  OpenAdManager::Instance().pauseOnOther = false;
  LogInfo("Tracking status at start: {0}", static_cast<int>(status));
  LogInfo("Tracking status at start-2: {0}",
          status == TrackingStatus::Authorized ? "btn_allow_success" : "btn_allow_failed");
}

}  // namespace lanefall::inline services
