#include "services/device/game_local_notification.h"

#include <charconv>

#include "core/en_us.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"
#include "engine/base/registry.h"
#include "engine/text/unicode.h"
#include "platform/notifications.h"

namespace lanefall::inline services {
namespace {

using namespace std::chrono_literals;

constexpr auto kChannel = "default_channel";

struct Reminder {
  const char* titleKey;
  const char* textKey;
  std::chrono::minutes at;
  // The part of the day in which it is scheduled.
  std::chrono::hours from, until;
  // The record of the last one sent: the item of its hour.
  int recordId;
};
constexpr Reminder kNoon{"pushtitle1", "pushcontent1", 12h + 30min, 7h, 12h, 12};
constexpr Reminder kEvening{"pushtitle2", "pushcontent2", 19h + 30min, 0h, 19h, 19};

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

void Refresh(const Reminder& reminder, int& id) {
  const LocalTime now = LocalNow();
  const LocalTime midnight = MidnightOf(now);
  if (now < midnight + reminder.from || now >= midnight + reminder.until) return;

  // Each day's reminder is sent once. With the clock set back after it was delivered, the day's is still to
  // come by the clock, but the player has had it. The record outlasts the ids, which a restart forgets.
  RecordDataMgr& records = RecordDataMgr::Instance();
  const std::string fireTime = EnUs::DateTime(midnight + reminder.at);
  if (records.GetRecordDataStr(RecordKey::kReminderFireTime, reminder.recordId) == fireTime) return;

  Notifications& notifications = Shared<Notifications>();
  const NotificationStatus status = notifications.Status(id);
  // One that was delivered is an earlier day's: it leaves the tray, and today's takes its place, or a player
  // who does not come back would have none today.
  if (status == NotificationStatus::Delivered) notifications.Cancel(id);
  if (status != NotificationStatus::Unknown && status != NotificationStatus::Delivered) return;
  id = notifications.Send({.channel = kChannel,
                           .title = GetEmojiString(reminder.titleKey),
                           .text = GetEmojiString(reminder.textKey),
                           .smallIcon = "app_icon_small",
                           .largeIcon = "app_icon_large",
                           .fireTime = midnight + reminder.at,
                           .badge = 1,
                           .autoCancel = true});
  records.SetRecordDataStr(RecordKey::kReminderFireTime, fireTime, reminder.recordId);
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
  Refresh(kNoon, identifier12_);
  Refresh(kEvening, identifier19_);
}

}  // namespace lanefall::inline services
