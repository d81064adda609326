#pragma once

#include <string>

#include "engine/base/clock.h"

namespace lanefall::inline platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool highImportance = false;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  LocalTime fireTime{};
  int badge = 0;
  // A tap takes it out of the tray.
  bool autoCancel = false;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

// The phone's local notifications, reached as Shared<Notifications>(). They outlast the run that sent them.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers its id.
  virtual int Send(const Notification& notification) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  // Drops one that is scheduled, or takes a delivered one out of the tray.
  virtual void Cancel(int id) = 0;
};

}  // namespace lanefall::inline platform
