/*
 * Sets up the analytics and attribution services, holds the shared context of ads and previewed
 * pages, and stores decimals as text. With tracking on, `Init` goes from the app id to the common
 * properties, the first-launch event, the player's times and last the attribution, which takes its
 * ids from the analytics client. `SdkMgr::InitSdk` runs it before `SdkMgr` counts as started, so
 * these steps call the client directly: `SendShuShuEvent` would still drop their events.
 */
#include "services/analytics/analytic_data_helper.h"

#include <charconv>

#include <fmt/format.h>

#include "core/const.h"
#include "core/en_us.h"
#include "core/game_log.h"
#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"
#include "core/util/device_type_checker.h"
#include "engine/storage/preferences.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "platform/reporting.h"
#include "platform/settings.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline services {
namespace {

// `Shared` is asked for an object by type alone, so the previewed page has a type of its own and
// can't be mixed up with another shared `PageName`.
struct PreviewedPage {
  PageName name;
};

std::string GetGoogleAdID() {
  Device& device = Shared<Device>();
  if (device.Facts().system != OperatingSystem::Android) {
    GameLog::Error("This platform is not supported");
    return {};
  }
  const std::string id = device.AdvertisingId();
  GameLog::Debug("Advertising ID: {}", id);
  return id;
}

// The keys are looser than they read: `is_phone` holds the word "Pad" or "Phone", `brand` the
// model, and `ab_test` the channel and the version with a space between, so channel "A" at version
// "1.2" gives "A 1.2". Away from Android `gaid` is an empty text.
void InitGenerateProperty(AnalyticsClient& client) {
  const DeviceFacts& device = Shared<Device>().Facts();
  const bool isPad = DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Pad;
  client.SetSuperProperties({{"is_phone", isPad ? "Pad" : "Phone"},
                             {"brand", device.model},
                             {"app_version", Const::AppVersion},
                             {"ram", device.memoryMb},
                             {"ab_test", RecordDataMgr::Instance().GameChannel() + " " + Const::AppVersion},
                             {"is_firstStart", SdkMgr::IsFirst()},
                             {"gaid", GetGoogleAdID()}});
}

void FirstDeviceActiveTrack(AnalyticsClient& client) {
  if (SdkMgr::IsFirst()) client.TrackFirst(ToString(Event_DataType::device_active));
}

// If the stored time of the first play can't be parsed, the present moment stands in. Both
// properties get the same text.
void SetFirstRegistTime(AnalyticsClient& client) {
  const auto firstPlay = EnUs::ParseDateTime(Shared<Preferences>().GetString(RecordKey::kFirstPlayTime));
  const std::string time = EnUs::SortableDateTime(firstPlay.value_or(LocalNow()));
  client.SetUserPropertyOnce("first_regist_time", time);
  client.SetUserPropertyOnce("first_install_time_3", time);
}

void SetLastGameStartTime(AnalyticsClient& client) {
  client.SetUserProperty("last_game_start_time", EnUs::SortableDateTime(LocalNow()));
}

// The ids are handed over before `Start`, so that what is sent from then on can be matched with
// the analytics. `ta_account_id` is the client's device id.
void SendAppsFlyer(AnalyticsClient& client) {
  AttributionClient& attribution = Shared<AttributionClient>();
  attribution.SetAdditionalData(
      {{"ta_distinct_id", client.DistinctId()}, {"ta_account_id", client.DeviceId()}});
  attribution.Start();
  attribution.SendEvent("af_install", {});
}

}  // namespace

AdAnalticData& AnalyticDataHelper::adData() { return Shared<AdAnalticData>(); }

PageName& AnalyticDataHelper::page() { return Shared<PreviewedPage>().name; }

void AnalyticDataHelper::SetGameStart() {
  if (!OpenTrack) return;
  SdkMgr::SendShuShuEvent(Event_DataType::game_start, {{IsFirst, SdkMgr::IsFirst()}});
}

void AnalyticDataHelper::Init() {
  // Set before any step that can throw, so after a partly failed set-up `SetGameStart` still sends
  // its event.
  OpenTrack = DefaultOpen;
  AnalyticsClient& client = Shared<AnalyticsClient>();
  client.EnableTracking(OpenTrack);
  client.CalibrateTime(Shared<Addresses>().timeServer);
  if (!OpenTrack) return;

  client.SetAppId(Shared<Settings>().analyticsAppId);
  GameLog::Debug("DeviceId: {} DistinctId {}", client.DeviceId(), client.DistinctId());
  InitGenerateProperty(client);
  FirstDeviceActiveTrack(client);
  SetFirstRegistTime(client);
  SetLastGameStartTime(client);
  client.EnableAutomaticEvents();
  SendAppsFlyer(client);
}

void AnalyticDataHelper::SetDouble(std::string_view key, double value) {
  Shared<Preferences>().SetString(key, DoubleToString(value));
}

double AnalyticDataHelper::GetDouble(std::string_view key, double fallback) {
  const Preferences::Value* stored = Shared<Preferences>().Find(key);
  const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
  // A value stored under the key as another type than text also gives the fallback.
  return text ? StringToDouble(*text, fallback) : fallback;
}

std::string AnalyticDataHelper::DoubleToString(double value) { return fmt::format("{}", value); }

double AnalyticDataHelper::StringToDouble(std::string_view text, double fallback) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "0.5" is read to its end and gives 0.5. "1.5x" stops at the x, "" holds no number and "1e999"
  // is out of range, so these three give the fallback.
  return error == std::errc{} && stop == end ? value : fallback;
}

}  // namespace lanefall::inline services
