#pragma once

#include "platform/settings.h"

namespace lanefall::inline app {

// Plays the game in a window, with the mouse or a touch screen as the fingers, until the window is closed.
// Throws SurfaceError when there is no display.
void PlayOnDesktop(const Settings& settings);

}  // namespace lanefall::inline app
