#pragma once

#include "screens/home/decor/followed_periods.h"
#include "services/ads/ad_rewarded.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// The window over the play field, for the length of one round. It only chooses which of its views is shown;
// each view is a component that follows the round by itself:
//
//   PrepareRoot   before play: `PreparePage`, with the props, the endless switch and the extra lives
//   ShopRoot      the skin shop, in its place
//   GameRoot      in play: `JudgementFlags` and `RoundBanners`; beside it `RoundProgress`, `RoundCounters`
//   PauseRoot     `PausePage`
//   PKGroup       in head-to-head, the match's panel and count-down, in place of the bar, score and lives
class PlayGameWnd : public Window<PlayGameWnd>, public IAdRewarded {
 public:
  PlayGameWnd();

  // Pauses the round and shows the pause page; and returns from it, which in head-to-head costs a life.
  void OnPauseBtnClick();
  void OnPauseBack();
  bool IsPaused() const { return Get("PauseRoot").ActiveSelf(); }
  // Pauses a round that is being played, for when the game loses the player's attention.
  void PauseIfPlaying();

  // Shows the preparation view in place of the skin shop.
  void BackToPlayWnd();
  Node& PrepareRoot() const { return Get("PrepareRoot"); }

  void ShowSlider(bool show);
  // Runs the bar ahead, for the speed-up prop.
  void ShowSpeedUpAction();

  // The extra lives of the ad are its grant's: nothing is left to do after it.
  void OnAdRewarded(bool latest) override;

 protected:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;

 private:
  void ShowFreePeriodBanner();
  void ShowPreparation();
  void ShowPlay();
  void ShowMatch();
  void OnGameStart();
  void OnBackBtnClick();
  void OnHpBtnClick();
  void OnUploadBtnClick();
  void CloseRound();

  FollowedPeriods periods_;
  bool isInit_ = false;
};

}  // namespace lanefall::inline screens
