#pragma once

#include <vector>

#include "core/round/game_stage.h"
#include "engine/scene/node.h"
#include "play/field/gold_plan.h"

namespace lanefall::inline play {

// Plans the gold rain when a round begins. If the round earns its song's third star, stacks the gold tiles
// above the screen and lets them go.
class GoldRain : public Component {
 protected:
  void OnCreate() override;

 private:
  void Plan();
  void OnStageChanged(GameStage stage);
  Routine Begin();
  // Takes the next prepared gold tile to `lane`, at `y`.
  void CreateGoldNote(int lane, bool isEnd, float y);

  std::vector<GoldRow> rows_;
};

}  // namespace lanefall::inline play
