#pragma once

#include "core/round/game_stage.h"

namespace lanefall::inline resources {

// The stage of the round. The application provides it; without one, no round is being played.
class StageSource {
 public:
  virtual ~StageSource() = default;
  virtual GameStage Stage() = 0;
};

}  // namespace lanefall::inline resources
