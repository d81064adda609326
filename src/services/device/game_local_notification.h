#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lanefall::inline services {

// Replaces each "(1F3B5)" by the character of that code point. A text with anything else in brackets is left
// as it is.
std::string ExpandCodePoints(std::string_view text);

// The reminders at 12:30 and 19:30. Whenever the game goes to the background or comes back, it schedules
// those still ahead today, and takes one delivered on an earlier day out of the tray.
class GameLocalNotification : public Component {
 public:
  // Until this is called, once the languages are loaded, nothing is scheduled.
  void Init();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  bool isInit_ = false;
  // The ids of the two last scheduled in this run.
  int identifier12_ = 1;
  int identifier19_ = 0;
};

}  // namespace lanefall::inline services
