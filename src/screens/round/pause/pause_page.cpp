/*
 * Freezes the round when the page is enabled and sets it going again when the player resumes.
 * `OnEnable` notes the stage and whether the song was playing, `OnContuneTime` puts both back, and
 * `PlayGameWnd` then switches the views. The page does not show or hide itself: the window does
 * that by switching its node.
 */
#include "screens/round/pause/pause_page.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"
#include "screens/round/play_game_wnd.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(PausePage);

bool PausePage::PausePageOn() {
  // With no round window there is no pause either, so the answer is false.
  const PlayGameWnd* window = PlayGameWnd::Find();
  return window && window->IsPaused();
}

void PausePage::OnCreate() {
  Node& page = GetNode();
  page.Get<Button>("PlayBtn").onClick.Bind(this, &PausePage::OnPlayClick);
  page.Get<Button>("OptionsBtn").onClick.Bind(this, [&page] {
    page.Get("PlayGameSettingWnd").SetActive(true);
  });
  SetPlainText(page.Get<Text>("PausedSong"), GameDataMgr::Instance().playSongData->Name);
}

void PausePage::OnEnable() {
  banner_.Show();
  GameLogic& logic = GameLogic::Instance();
  AudioMgr& audio = AudioMgr::Instance();
  // Both notes must be taken before the stage is set and the music stopped below, or the round
  // would resume into `GamePause` without its song.
  onPauseStage_ = logic.Stage();
  songWasPlaying_ = audio.IsPlaying();
  Shared<Clock>().SetTimeScale(0);
  logic.SetStage(GameStage::GamePause);
  audio.StopBGMMusic();
  audio.StopAllFx();
}

void PausePage::OnDisable() {
  banner_.Hide();
  // The time scale is shared, so it is also restored here, for when the page goes away without
  // `OnContuneTime`.
  Shared<Clock>().SetTimeScale(1);
  if (AutoMove& autoPlay = AutoMove::Instance(); autoPlay.outCancelAuto) autoPlay.useAutoMove = false;
}

void PausePage::OnPlayClick() {
  // In a match the page stays up for a moment after this.
  if (GameLogic::Instance().Stage() != GameStage::GamePause) return;
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  OnContuneTime();
}

void PausePage::OnContuneTime() {
  Shared<Clock>().SetTimeScale(1);
  // Once the stage has left `GamePause`, a second press is dropped by the check in `OnPlayClick`.
  GameLogic::Instance().SetStage(onPauseStage_);
  if (songWasPlaying_) AudioMgr::Instance().ContinueBGMMusic();
  AudioMgr::Instance().ContinueFx();
  PlayGameWnd::Instance().OnPauseBack();
}

}  // namespace lanefall::inline screens
