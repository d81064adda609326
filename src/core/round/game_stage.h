#pragma once

#include <string_view>

namespace lanefall::inline core {

// Where a round stands. It is in one stage at a time.
enum class GameStage {
  WaitPlaying = 0,    // the scene is loaded and waits for the start tap
  GamePlaying = 2,    // tiles fall and can be touched
  GameEnding = 4,     // the round is over and its results are being stored
  GameResult = 8,     // the result window is shown
  GameRevive = 16,    // the revive offer is shown
  GamePause = 32,     // the pause page is shown
  GameRollback = 64,  // the last life was just lost and the lanes roll back
  Reding = 128,
  GoldDown = 256,      // the gold rain after a first three-star clear
  PlayGameShop = 512,  // the in-round shop is open
  GoldToEndless = 1024,
};

enum class GameMode {
  normal = 0,   // one pass of the song
  endless = 1,  // the song repeats, faster each time, for crowns
};

// How rich the effects may be on this device.
enum class PerformanceLevel { Low = 0, High = 1 };

std::string_view ToString(GameStage stage);
std::string_view ToString(GameMode mode);

}  // namespace lanefall::inline core
