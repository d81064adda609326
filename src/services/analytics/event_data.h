#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/analytics/event_names.h"

namespace lanefall::inline services {

using EventValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;

// As the services that take only texts get it: "True", "3", "0.5".
std::string ToText(const EventValue& value);

// An event's properties, in the order they were set:  {{"position", "adv"}, {"is_fill", 1}}
class EventData {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventData() = default;
  EventData(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Replaces a property of the same name.
  EventData& Set(std::string_view key, EventValue value);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// What was paid for a prop.
enum class EventCost { none = 0, coin = 1, video = 2 };

// An event described by what it is about:  {.page = Event_DataPage::result, .songId = id, .star = true}
// A field that is set adds its property; a flag adds a value that is read from the round or the records.
struct TypedEvent {
  PageName page{};
  int songId = 0;  // adds the song's name too
  std::string buttonId{};
  int skinId = 0;
  bool gameDuration = false;
  bool process = false;
  bool star = false;
  std::string failReason{};
  int itemId = 0;
  int weaponId = 0;
  int catId = 0;
  bool gameMode = false;
  int pkLevel = 0;
  bool pkSum = false;
  bool winRate = false;
  bool pkResult = false;
  bool crown = false;
  int tool = 0;
  EventCost cost = EventCost::none;
  int albumId = 0;
};

EventData PropertiesOf(const TypedEvent& event);

}  // namespace lanefall::inline services
