#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"

namespace lanefall::inline screens {

class MarkedBar;

// Moves the round screen's bar along with the song, awards each star as its time passes, and lights the stars
// and crowns. It stands on the window's root, so that it goes on while the bar is hidden.
class RoundProgress : public Component {
 public:
  // Runs the bar to the first star while the speed-up prop skips that part of the song.
  void RunAhead();

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void OnStarChanged(int stars);
  void OnGameStageChange(GameStage stage);

  Ref<MarkedBar> bar_;
};

}  // namespace lanefall::inline screens
