/*
 * Takes the attribution answer when it arrives: stores its status and, for some answers, a
 * channel, then raises the flag in `Launch` that `WaitForAttribution` polls. The wait only limits
 * how long its caller is held up; it does not unbind the handler.
 */
#include "app/attribution.h"

#include "core/launch.h"
#include "core/records/record_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "platform/reporting.h"
#include "resources/version_mgr.h"
#include "services/analytics/sdk_mgr.h"
#include "services/revenue/audience.h"

namespace lanefall::inline app {
namespace {

constexpr int kMostWaits = 5;
constexpr double kWaitSeconds = 0.3;
constexpr auto kCampaignSource = "googleadwords_int";

void StoreChannel(const std::string& status, const AttributionClient::Texts& data) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataStr(RecordKey::kAfStatus, status);
  // A non-organic install from another source stores its status alone, and the channel record
  // stays as it was.
  if (Strings::EqualIgnoringCase(status, "non-organic")) {
    const auto source = data.find("media_source");
    if (source != data.end() && Strings::EqualIgnoringCase(source->second, kCampaignSource))
      records.SetRecordDataStr(RecordKey::kAfChannelName, source->second);
  } else if (Strings::EqualIgnoringCase(status, "organic")) {
    records.SetRecordDataStr(RecordKey::kAfChannelName, status);
    // The channel is part of the region, by which tables are chosen.
    VersionMgr::Instance().StartVersionCheck();
  }
}

void OnAFCallback(const AttributionClient::Texts& data) {
  LogInfo("Attribution: {} entries", data.size());
  for (const auto& [key, value] : data) LogInfo("{}: {}", key, value);
  if (const auto status = data.find("af_status"); status != data.end()) StoreChannel(status->second, data);

  // Raised even when the answer has no status, so that the wait ends, and after `StoreChannel`, so
  // that whoever waited finds the channel stored.
  Launch::Instance().isAFChinnalBack = true;
  SetMaxReportKeywords();
  SdkMgr::SendShuShuEvent(Event_DataType::max_usertag, {{"lifetime", std::string(PlayerLifetime())}});
}

}  // namespace

void ListenForAttribution(const Object* owner) {
  Shared<AttributionClient>().onConversionData.Bind(owner, &OnAFCallback);
}

Routine WaitForAttribution() {
  // The flag is tested before each wait, so an answer that is already there costs no time.
  for (int waits = 0; waits < kMostWaits && !Launch::Instance().isAFChinnalBack; ++waits)
    co_await Seconds(kWaitSeconds);
}

}  // namespace lanefall::inline app
