#pragma once

#include "engine/scene/routine.h"

namespace lanefall::inline services {

// Starts the analytics, the attribution and the ad network, and has the floors below report to them. The
// records must have been initialised.
void StartServices();

// Gives the launch's app-open ad up to five seconds to load and, while online, waits for the ad network to
// start. Then starts the native ads.
Routine WaitForAds();

}  // namespace lanefall::inline services
