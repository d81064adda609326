#pragma once

#include <functional>

#include "core/round/game_stage.h"

namespace lanefall::inline services {

// The stage that the application's `StageSource` reports; `WaitPlaying` while there is none.
GameStage CurrentStage();

// What ads and events need to know of the floors above, reached as Shared<RoundFacts>(). The application
// connects each question to the manager that can answer it.
struct RoundFacts {
  std::function<GameMode()> gameMode = [] { return GameMode::normal; };
  // The endless level reached.
  std::function<int()> endlessLevel = [] { return 0; };
  // A blind-box song is being played, and the box of its day still lacks some of its four stars.
  std::function<bool()> isFillingBlindBox = [] { return false; };
  std::function<bool()> isPkWin = [] { return false; };
  // The pause page holds game time at 0, so an ad that ends must leave it there.
  std::function<bool()> isPausePageOn = [] { return CurrentStage() == GameStage::GamePause; };
};

}  // namespace lanefall::inline services
