#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline screens {

// The numbers of the round screen: the score and the lives and, in their place during the gold rain, the
// coins caught. A head-to-head match shows none of them. It stands on the window's root.
class RoundCounters : public Component {
 protected:
  void OnCreate() override;

 private:
  void OnGameStageChange(GameStage stage);
  void OnScoreChanged(int score);
  void OnGoldChange();
  void ShowLives();

  Ref<Text> score_;
  bool goldRain_ = false;
};

}  // namespace lanefall::inline screens
