#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/event_data.h"

namespace lanefall::inline services {

// The one door through which the game reports what the player does.
//
//   SdkMgr::SendShuShuEvent(Event_DataType::game_play, {.songId = id, .gameMode = true});
//   SdkMgr::SendShuShuEvent(Event_DataType::adi_isready, {{"value", "1"}});
//
// The analytics and attribution services hear nothing before `InitSdk`: earlier events are dropped.
class SdkMgr : public Singleton<SdkMgr> {
 public:
  // Starts the analytics, the attribution and the social client. The start sequence calls it once.
  void InitSdk();
  bool IsInit() const { return isInit; }
  // This is the first launch on the device.
  static bool IsFirst();

  // To the analytics service, with the network's type and latency added.
  static void SendShuShuEvent(Event_DataType type, const TypedEvent& event = {});
  static void SendShuShuEvent(Event_DataType type, std::initializer_list<EventData::Entry> data);
  // An absent map sends the bare name.
  static void SendShuShuEvent(Event_DataType type, std::optional<EventData> data);
  static void SendShuShuEvent(std::string_view name, EventData data);

  // The two commonest events.
  static void SendPageShow(PageName page);
  static void SendButtonClick(PageName page, std::string_view buttonId, int songId = 0);

  // To the second analytics service, once that is ready, marked with whether this is the first launch.
  static void SendFireBaseEvent(std::string_view eventName, EventData data = {});
  // To the attribution service, every value as a text.
  static void SendEventAppsFlyer(std::string_view eventName, const EventData& param = {});
  // To all three, each with the network's type and latency.
  static void SendToAll(std::string_view eventName, EventData data);
  // Adds what every event of the analytics service carries.
  static EventData WithCommonProperties(EventData data);

 private:
  void InitFacebook();

  bool isInit = false;
  // The set-up of the analytics and the attribution.
  AnalyticDataHelper analy;
};

}  // namespace lanefall::inline services
