#pragma once

#include <filesystem>
#include <map>

#include "engine/base/ref.h"
#include "platform/notifications.h"

namespace lanefall::inline platform {

// Keeps the notifications in a file, and delivers each to the journal when the clock reaches it, in this run
// or a later one.
class LocalNotifications : public Notifications, public Object {
 public:
  explicit LocalNotifications(std::filesystem::path file);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification) override;
  NotificationStatus Status(int id) const override;
  void Cancel(int id) override;

 private:
  struct Entry {
    std::string title;
    std::string text;
    LocalTime fireTime;
    bool delivered = false;
  };

  void DeliverDue();
  void Load();
  void Save() const;

  std::filesystem::path file_;
  std::map<int, Entry> entries_;
};

}  // namespace lanefall::inline platform
