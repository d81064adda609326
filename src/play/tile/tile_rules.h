#pragma once

#include "engine/base/math.h"

// The tiles are judged by where they are, never by the time. Lengths are canvas units, and `y` is a tile's
// bottom edge above the bottom of the screen.
namespace lanefall::inline play {

// An untouched tile is missed when its middle leaves the screen, and any tile is gone when its top does.
constexpr bool IsPastReach(float y, float height) { return y + height / 2 <= 0; }
constexpr bool IsOffScreen(float y, float height) { return y + height <= 0; }

// A hold must be taken near its start: `above` is the press over its bottom edge.
constexpr bool IsInHoldWindow(float above, float defaultLength, float delayOffset) {
  return above <= 1.5f * defaultLength + delayOffset;
}

// The ways in which a hold shows its progress.
enum class FillKind {
  Straight,  // a bar grows over it, a little ahead of the finger
  Pushed,    // a pusher under the finger wears it down
  Turning,   // a fill runs along its path
};

// How far above its bottom edge the finger must get for a hold to be complete. `front` is the length of what
// leads the fill: the bar's lead, or the turning fill's front. A pushed hold is done where a straight bar
// would be, so that a hold pays the same however it is drawn; its pusher waits at the top for that.
float HoldGoal(FillKind kind, float height, float front);

// How long the music may ring on after the last tile before the round ends.
float OutroSeconds(double songLength, double songTime);

// The revive offer's count-down after a step. A stall, as on coming back from the background, takes nothing.
constexpr float CountDown(float secondsLeft, float step) {
  return step > 1 ? secondsLeft : secondsLeft - step;
}

}  // namespace lanefall::inline play
