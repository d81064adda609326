/*
 * Starts the reporting services and routes each event to one or more of them. The overloads of
 * `SendShuShuEvent` build the properties, add the network's state and end in `Track`, which hands
 * them to the analytics client. `Started` guards the analytics and the attribution, while the
 * second analytics service has its own check of readiness.
 */
#include "services/analytics/sdk_mgr.h"

#include "core/game_log.h"
#include "core/launch.h"
#include "engine/base/log.h"
#include "platform/reporting.h"
#include "services/analytics/event_relay.h"
#include "services/device/network_probes.h"

namespace lanefall::inline services {
namespace {

// Also false when no `SdkMgr` is found, so the static senders can be called early.
bool Started() {
  const SdkMgr* sdk = FindShared<SdkMgr>();
  return sdk && sdk->IsInit();
}

void Track(std::string_view name, const EventData& data) {
  ReportFields fields;
  // Values keep their own types here, unlike those for the attribution service, which become
  // texts.
  for (const auto& [key, value] : data)
    fields.emplace_back(key, std::visit([](const auto& plain) { return ReportValue(plain); }, value));
  Shared<AnalyticsClient>().Track(name, fields);
}

}  // namespace

void SdkMgr::InitSdk() {
  EventData outcome{{"res", 1}};
  try {
    analy.Init();
  } catch (const std::exception& error) {
    // The game must start all the same.
    LogError("The analytics were not fully set up: {}", error.what());
    outcome = {{"res", 0}, {"error", error.what()}};
  }
  InitFacebook();
  // Must come before the events below, which would otherwise be dropped. It is set even if the
  // analytics set-up threw, and `shushuinitial_finish` then carries `res` 0 and the error.
  isInit = true;

  // The set-up's own events could not be sent while it ran.
  SendShuShuEvent(Event_DataType::shushuinitial_start);
  AnalyticDataHelper::SetGameStart();
  SendShuShuEvent(Event_DataType::shushuinitial_finish, outcome);
  SendShuShuEvent(Event_DataType::load_ta_success);
}

void SdkMgr::InitFacebook() {
  SocialClient& social = Shared<SocialClient>();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // Activation has to wait until the client is initialised, so here it runs from the callback.
    social.Init([] { Shared<SocialClient>().ActivateApp(); });
  }
  GameLog::Debug("(GameLog)=> {0} ", "The social client was started");
}

bool SdkMgr::IsFirst() { return Launch::Instance().isFirst; }

// `Set` replaces entries of the same name, so applying this twice, as `SendToAll` does on its way
// to the analytics, adds no duplicates.
EventData SdkMgr::WithCommonProperties(EventData data) {
  data.Set("NetworkLatency", std::string(NameOf(NetworkLatencyChecker::Instance().GetNetworkStatus())))
      .Set("InitState", Started() ? "1" : "0")
      .Set("NetworkType", std::string(EnhancedNetworkDetector::Instance().CurrentNetworkType()));
  return data;
}

void SdkMgr::SendShuShuEvent(Event_DataType type, const TypedEvent& event) {
  // Checked before `PropertiesOf`, so a dropped event doesn't read the round or the records.
  if (Started()) SendShuShuEvent(ToString(type), PropertiesOf(event));
}

void SdkMgr::SendShuShuEvent(Event_DataType type, std::initializer_list<EventData::Entry> data) {
  SendShuShuEvent(ToString(type), EventData(data));
}

void SdkMgr::SendShuShuEvent(Event_DataType type, std::optional<EventData> data) {
  // An absent map goes out without the common properties too, while an empty one still gets them.
  if (Started()) Track(ToString(type), data ? WithCommonProperties(std::move(*data)) : EventData());
}

void SdkMgr::SendShuShuEvent(std::string_view name, EventData data) {
  if (Started()) Track(name, WithCommonProperties(std::move(data)));
}

void SdkMgr::SendPageShow(PageName page) {
  SendShuShuEvent(Event_DataType::page_show, {.page = std::move(page)});
}

void SdkMgr::SendButtonClick(PageName page, std::string_view buttonId, int songId) {
  SendShuShuEvent(Event_DataType::button_click,
                  {.page = std::move(page), .songId = songId, .buttonId = std::string(buttonId)});
}

void SdkMgr::SendFireBaseEvent(std::string_view eventName, EventData data) {
  UMengHelper::FireEvent(eventName, std::move(data));
}

void SdkMgr::SendEventAppsFlyer(std::string_view eventName, const EventData& param) {
  if (!Started()) return;
  AttributionClient::Texts values;
  // If a name occurs twice in the list, the later value wins.
  for (const auto& [key, value] : param) values[key] = ToText(value);
  Shared<AttributionClient>().SendEvent(eventName, values);
}

void SdkMgr::SendToAll(std::string_view eventName, EventData data) {
  data = WithCommonProperties(std::move(data));
  SendShuShuEvent(eventName, data);
  // Passes a copy, so the first-launch mark added on that way doesn't reach the attribution
  // service.
  SendFireBaseEvent(eventName, data);
  SendEventAppsFlyer(eventName, data);
}

}  // namespace lanefall::inline services
