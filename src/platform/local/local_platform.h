#pragma once

#include "platform/settings.h"

namespace lanefall::inline platform {

// Provides the running engine with Settings, Folders, Preferences, Journal, Addresses and the local
// implementation of every interface of this floor, starts the embedded server, and applies the settings' seed
// and clock. The screen and the sound device are the host program's to set up.
void InstallLocalPlatform(const Settings& settings);

// Moves the local device on or off the network while the game runs.
void SetLocalNetwork(Reachability network);

}  // namespace lanefall::inline platform
