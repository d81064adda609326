#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lanefall::inline services {

// Replaces each "(1F3B5)" by the character of that code point. A text with anything else in brackets is left
// as it is.
std::string ExpandCodePoints(std::string_view text);

// The reminders at 12:30 and 19:30. Whenever the game goes to the background or comes back, it schedules
// those still ahead today, and takes one delivered out of the tray. Each day's reaches the player once: the
// save keeps the days on which each was delivered, and the phone's id of the one last scheduled.
class GameLocalNotification : public Component {
 public:
  // Until this is called, once the languages are loaded, nothing is scheduled.
  void Init();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  bool isInit_ = false;
};

}  // namespace lanefall::inline services
