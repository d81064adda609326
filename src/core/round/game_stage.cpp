#include "core/round/game_stage.h"

namespace lanefall::inline core {

std::string_view ToString(GameStage stage) {
  switch (stage) {
    case GameStage::WaitPlaying:
      return "WaitPlaying";
    case GameStage::GamePlaying:
      return "GamePlaying";
    case GameStage::GameEnding:
      return "GameEnding";
    case GameStage::GameResult:
      return "GameResult";
    case GameStage::GameRevive:
      return "GameRevive";
    case GameStage::GamePause:
      return "GamePause";
    case GameStage::GameRollback:
      return "GameRollback";
    case GameStage::Reding:
      return "Reding";
    case GameStage::GoldDown:
      return "GoldDown";
    case GameStage::PlayGameShop:
      return "PlayGameShop";
    case GameStage::GoldToEndless:
      return "GoldToEndless";
  }
  return {};
}

std::string_view ToString(GameMode mode) { return mode == GameMode::endless ? "endless" : "normal"; }

}  // namespace lanefall::inline core
