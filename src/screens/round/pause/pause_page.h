#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {

// The round screen's pause view. While it is shown, game time and every sound stand still.
class PausePage : public Component {
 public:
  // Whether the page is showing.
  static bool PausePageOn();

  void OnPlayClick();
  // Goes on with the round in the stage that it was paused in.
  void OnContuneTime();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GameStage onPauseStage_ = GameStage::GamePlaying;
  // The song is silent in the lead-in, after a miss on the last life and after its end, and must stay so.
  bool songWasPlaying_ = false;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
