#pragma once

#include <cstdint>

namespace lanefall::inline play::Vibration {

// Buzzes the phone, unless the player has switched that off or it has only just buzzed.
void Vibrate(std::int64_t milliseconds);

}  // namespace lanefall::inline play::Vibration
