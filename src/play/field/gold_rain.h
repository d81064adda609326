#pragma once

#include <vector>

#include "core/round/game_stage.h"
#include "engine/scene/node.h"

namespace lanefall::inline play {

// Stacks the gold tiles above the screen when a round begins, and lets them go if it earns its song's third
// star.
class GoldRain : public Component {
 protected:
  void OnCreate() override;

 private:
  void Plan();
  void OnStageChanged(GameStage stage);
  Routine Begin();

  std::vector<Ref<Node>> goldList_;
};

}  // namespace lanefall::inline play
