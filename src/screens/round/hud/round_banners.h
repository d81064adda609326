#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"

namespace lanefall::inline screens {

// What the round screen announces when the song is over: the win, or in endless mode the next round.
class RoundBanners : public Component {
 protected:
  void OnCreate() override;

 private:
  void OnGameEnding(bool isWin);
  void OnGameStageChange(GameStage stage);
  void AnnounceNextRound();
};

}  // namespace lanefall::inline screens
