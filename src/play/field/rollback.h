#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"

namespace lanefall::inline play {

// After a miss on the last life, winds the lanes back to where the missed tile passed the line, and then has
// that tile flash.
class Rollback : public Component {
 protected:
  void OnCreate() override;

 private:
  void OnStageChanged(GameStage stage);
  // `passTime` is the missed tile's.
  Routine FlashWhenDone(float passTime);

  // The latest stage, pauses aside.
  GameStage stage_ = GameStage::WaitPlaying;
};

}  // namespace lanefall::inline play
