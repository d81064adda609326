#include "services/device/game_local_notification.h"

#include <charconv>

#include "core/en_us.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"
#include "engine/base/registry.h"
#include "engine/storage/preferences.h"
#include "engine/text/unicode.h"
#include "platform/notifications.h"

namespace lanefall::inline services {
namespace {

using namespace std::chrono_literals;
using namespace RecordKey;

constexpr auto kChannel = "default_channel";

struct Reminder {
  const char* titleKey;
  const char* textKey;
  std::chrono::minutes at;
  // The part of the day in which it is scheduled.
  std::chrono::hours from, until;
  // The item of its records, and its bit in the day's record of those delivered.
  int hour;
  int deliveredBit;
};
constexpr Reminder kNoon{"pushtitle1", "pushcontent1", 12h + 30min, 7h, 12h, 12, 1};
constexpr Reminder kEvening{"pushtitle2", "pushcontent2", 19h + 30min, 0h, 19h, 19, 2};

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

std::optional<char32_t> ParseCodePoint(std::string_view hex) {
  std::uint32_t code = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  if (error != std::errc() || end != hex.data() + hex.size() || code > 0x10FFFF || isSurrogate)
    return std::nullopt;
  return code;
}

// The system lays the text out itself, so it gets it in reading order and not as our own labels do.
std::string GetEmojiString(std::string_view key) { return ExpandCodePoints(LanguageManager::GetString(key)); }

bool WasDelivered(const Reminder& reminder, LocalTime day) {
  return (Records().GetRecordDataForDayInt(kReminderDelivered, 0, EnUs::ShortDate(day)) &
          reminder.deliveredBit) != 0;
}

void MarkDelivered(const Reminder& reminder, LocalTime day) {
  const std::string date = EnUs::ShortDate(day);
  Records().SetRecordDataForDayInt(
      kReminderDelivered,
      Records().GetRecordDataForDayInt(kReminderDelivered, 0, date) | reminder.deliveredBit, date);
}

void Forget(const Reminder& reminder) {
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetRecordDataStr(kReminderFireTime, "", reminder.hour);
  Records().SetRecordDataStr(kReminderId, "", reminder.hour);
}

// Settles the one last scheduled in the reminder's slot, and answers whether it is today's, still to come.
// One that was delivered counts for the day it was due, whatever the clock says now, and leaves the tray; so
// does one that the phone no longer knows once its time has passed, as a tap takes it out of the tray. One
// that the phone lost before its time, or that is due on another day than today (scheduled while the clock
// ran ahead, or left from a day the clock has jumped over), was never delivered: it makes way for today's.
bool IsTodaysAhead(const Reminder& reminder, LocalTime now) {
  const LocalTime midnight = MidnightOf(now);
  const std::optional<LocalTime> fireTime =
      EnUs::ParseDateTime(Records().GetRecordDataStr(kReminderFireTime, reminder.hour));
  if (!fireTime) return false;
  const std::optional<int> id = EnUs::ParseInt(Records().GetRecordDataStr(kReminderId, reminder.hour));
  const bool isToday = MidnightOf(*fireTime) == midnight;

  Notifications& notifications = Shared<Notifications>();
  if (!id) {
    // An earlier version noted each one as it scheduled it, with no id: up to today it is taken as delivered,
    // and one for a later day as scheduled while the clock was ahead.
    if (MidnightOf(*fireTime) <= midnight) MarkDelivered(reminder, *fireTime);
  } else {
    switch (notifications.Status(*id)) {
      case NotificationStatus::Unavailable:
        return true;
      case NotificationStatus::Scheduled:
        if (isToday) return true;
        notifications.Cancel(*id);
        break;
      case NotificationStatus::Delivered:
        MarkDelivered(reminder, *fireTime);
        // An earlier day's, or the clock was set back after it: the day's reminder has done its work.
        notifications.Cancel(*id);
        break;
      case NotificationStatus::Unknown:
        if (*fireTime <= now) MarkDelivered(reminder, *fireTime);
        break;
    }
  }
  Forget(reminder);
  return false;
}

void Refresh(const Reminder& reminder) {
  const LocalTime now = LocalNow();
  const LocalTime midnight = MidnightOf(now);
  if (now < midnight + reminder.from || now >= midnight + reminder.until) return;
  // Each day's reminder reaches the player once, however often the clock goes back and forth over that day.
  if (IsTodaysAhead(reminder, now) || WasDelivered(reminder, midnight)) return;

  const LocalTime fireTime = midnight + reminder.at;
  const int id = Shared<Notifications>().Send({.channel = kChannel,
                                               .title = GetEmojiString(reminder.titleKey),
                                               .text = GetEmojiString(reminder.textKey),
                                               .smallIcon = "app_icon_small",
                                               .largeIcon = "app_icon_large",
                                               .fireTime = fireTime,
                                               .badge = 1,
                                               .autoCancel = true});
  // Kept with its id, so that a later run asks the phone what became of it.
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetRecordDataStr(kReminderFireTime, EnUs::DateTime(fireTime), reminder.hour);
  Records().SetRecordDataStr(kReminderId, std::to_string(id), reminder.hour);
}

}  // namespace

std::string ExpandCodePoints(std::string_view text) {
  std::string expanded;
  for (std::string_view rest = text;;) {
    const std::size_t open = rest.find('(');
    const std::size_t close = rest.find(')', open);
    if (close == std::string_view::npos) return expanded.append(rest);
    const std::string_view hex = rest.substr(open + 1, close - open - 1);
    const auto code = ParseCodePoint(hex);
    if (!code && !hex.empty()) return std::string(text);
    expanded.append(rest.substr(0, open)).append(code ? ToUtf8(std::u32string(1, *code)) : "()");
    rest.remove_prefix(close + 1);
  }
}

void GameLocalNotification::Init() {
  Shared<Notifications>().RegisterChannel({.id = kChannel,
                                           .name = "Default Channel",
                                           .description = "For Generic notifications",
                                           .highImportance = true});
  isInit_ = true;
}

void GameLocalNotification::OnApplicationPause(bool) {
  if (!isInit_) return;
  Refresh(kNoon);
  Refresh(kEvening);
}

}  // namespace lanefall::inline services
