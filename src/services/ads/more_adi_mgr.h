#pragma once

#include "core/round/game_stage.h"
#include "core/singleton.h"

namespace lanefall::inline services {

// The idle ad: a native ad after half a minute without a touch, outside play.
class MoreAdiMgr : public MonoSingleton<MoreAdiMgr> {
 public:
  // Seconds without a touch before an idle ad.
  static constexpr double touchGapCd = 30;

  // Starts the idle clock; until then the manager does nothing.
  void ClockInit();
  // Counts as a touch.
  void GetTouch();
  // Shows the richest native ad at "staynative", if there is one.
  void ShowStayAdi();

  // An idle ad has been tried. No other follows until the player returns to the game or an interstitial
  // fails to display.
  bool isInAd = false;

 protected:
  void Update() override;

 private:
  void NoTouch();

  bool isInit = false;
  // The last touch, or the last event that counts as one. In unscaled time, which runs on the pause page too
  // and does not leap when the date is changed.
  double LastTouchTime = 0;
  GameStage lastStage_ = GameStage::WaitPlaying;
};

}  // namespace lanefall::inline services
