#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/device_types.h"

namespace lanefall::monkey {

// Every window of the game, by its class.
const std::vector<std::string_view>& AllWindows();

// A way from the home window to a window that chance alone seldom finds, such as one behind a list that must
// be scrolled or a door that takes many knocks. A step is a path to tap once it is shown; "scroll PATH"
// first drags the list until it is, "until PATH" waits for it, and "await PATH" lets the bot play the round
// until it is shown.
struct Errand {
  std::string_view window;
  std::vector<std::string_view> steps;
  // The only system on which it leads there, if there is one.
  std::optional<OperatingSystem> system;
};

const std::vector<Errand>& Errands();

}  // namespace lanefall::monkey
