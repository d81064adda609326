#pragma once

#include "engine/scene/routine.h"

namespace lanefall::inline app {

// Listens for the attribution service's answer, which says what brought this install and so decides the
// player's catalogue. It may come at any time, or never.
void ListenForAttribution(const Object* owner);

// Gives the answer a second and a half to arrive.
Routine WaitForAttribution();

}  // namespace lanefall::inline app
