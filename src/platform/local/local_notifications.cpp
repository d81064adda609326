/*
 * Keeps reminders in a map that is mirrored in a text file, so that one sent in this run can be
 * delivered in a later one. Sending and cancelling change the map and then rewrite the file. In
 * the frame's Begin phase the due entries are marked delivered and journalled, and Status reads
 * that mark. The minute of the fire time is the id throughout, also when the file is read back.
 */
#include "platform/local/local_notifications.h"

#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "platform/journal.h"

namespace lanefall::inline platform {
namespace {

using std::chrono::milliseconds;

// The id is the minute at which it fires. So one that a later run sends again replaces the first, and does
// not reach the player twice.
int IdFor(LocalTime fireTime) {
  // Seconds are dropped: 10:00:05 and 10:00:59 share one id, while 10:01:00 has the next.
  return static_cast<int>(std::chrono::floor<std::chrono::minutes>(fireTime).time_since_epoch().count());
}

// A delivered one leaves the tray by itself after this.
constexpr std::chrono::days kTrayLife{7};

std::string JournalTime(LocalTime time) {
  // The count is of local time and gmtime applies no zone, so the wall-clock time comes out as it
  // was set.
  const std::time_t at = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(at));
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {
  Load();
  Engine::Current().On(FramePhase::Begin).Bind(this, &LocalNotifications::DeliverDue);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Shared<Journal>().Write("reminders", "channel", {{"id", channel.id}, {"name", channel.name}});
}

int LocalNotifications::Send(const Notification& notification) {
  const int id = IdFor(notification.fireTime);
  // The new entry starts undelivered, even where one with this id was already delivered.
  entries_[id] = {notification.title, notification.text, notification.fireTime};
  Save();
  Shared<Journal>().Write("reminders", "scheduled",
                          {{"id", id},
                           {"channel", notification.channel},
                           {"at", JournalTime(notification.fireTime)},
                           {"title", notification.title},
                           {"text", notification.text}});
  return id;
}

NotificationStatus LocalNotifications::Status(int id) const {
  const auto entry = entries_.find(id);
  if (entry == entries_.end()) return NotificationStatus::Unknown;
  return entry->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
  if (entries_.erase(id) == 0) return;
  Save();
  Shared<Journal>().Write("reminders", "cancelled", {{"id", id}});
}

void LocalNotifications::DeliverDue() {
  if (entries_.empty()) return;
  const LocalTime now = Shared<Clock>().Now();
  bool changed = false;
  for (auto& [id, entry] : entries_) {
    if (entry.delivered || entry.fireTime > now) continue;
    entry.delivered = changed = true;
    Shared<Journal>().Write(
        "reminders", "delivered",
        {{"id", id}, {"at", JournalTime(entry.fireTime)}, {"title", entry.title}, {"text", entry.text}});
  }
  if (!changed) return;
  // A reminder found more than seven days late is still journalled above, then dropped here in the
  // same pass. Undelivered ones lie ahead of `now` and stay.
  std::erase_if(entries_, [now](const auto& one) { return one.second.fireTime + kTrayLife < now; });
  Save();
}

void LocalNotifications::Load() {
  std::istringstream lines(ReadOwnFile(file_).value_or(""));
  Entry entry;
  std::int64_t time = 0;
  // Reads the four fields in the order in which Save writes them; std::quoted keeps a text with
  // spaces or quotes in one field. Without a text there are no entries, and the first record that
  // does not parse ends the reading.
  while (lines >> time >> entry.delivered >> std::quoted(entry.title) >> std::quoted(entry.text)) {
    entry.fireTime = LocalTime(milliseconds(time));
    entries_[IdFor(entry.fireTime)] = entry;
  }
}

void LocalNotifications::Save() const {
  std::ostringstream lines;
  for (const auto& [id, entry] : entries_) {
    lines << entry.fireTime.time_since_epoch().count() << ' ' << entry.delivered << ' '
          << std::quoted(entry.title) << ' ' << std::quoted(entry.text) << '\n';
  }
  ReplaceFile(file_, lines.str());
}

}  // namespace lanefall::inline platform
