#pragma once

namespace lanefall::inline app {

// The keyboard's shortcuts for testing, polled once a frame. They rest while a text box has the focus.
//
//   B  wins the round with three stars      C  losing the focus no longer pauses      S  auto-play on and off
//   D  opens the debug window               I  wins the match
void HandleTestKeys();

}  // namespace lanefall::inline app
