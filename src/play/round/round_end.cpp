// The half of `GameLogic` that ends a round.

#include <algorithm>

#include "core/round/game_data_mgr.h"
#include "core/round/touch_mgr.h"
#include "core/tables/song_data.h"
#include "economy/props/props_mgr.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "play/field/playing_wnd.h"
#include "play/ports.h"
#include "play/round/game_logic.h"
#include "play/round/round_records.h"
#include "play/round/star_milestones.h"
#include "play/tile/path_item.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr float kResultDelay = 1;
constexpr float kNextLevelDelay = 1;

void ClosePlayWindows() {
  WindowManager::Close<PlayingWnd>();
  Shared<Screens>().Close(Screen::Round);
  Shared<Screens>().Close(Screen::Revive);
}

void OpenResultWindow() {
  Shared<Screens>().Open(PKMgr::Instance().isPking ? Screen::MatchResult : Screen::Result);
}

}  // namespace

// Time on the field over the music's length, held between 0 and 1: 45 of 180 gives 0.25. A length
// of 0 gives 0 instead of a division by zero.
float GameLogic::Progress() const {
  const float length = AudioMgr::Instance().GetMusicLength();
  return length > 0 ? Clamp01(static_cast<float>(fieldTime_) / length) : 0;
}

void GameLogic::Death() {
  // Set before the branches below, because OfferRevive can end the round on the spot and leave
  // GameResult, which a later write here would undo.
  SetStage(GameStage::GameRevive);
  GameDataMgr::Instance().gameProcess = Progress();
  if (PKMgr::Instance().isPking) {
    StartRoutine(LoseMatch());
  } else {
    OfferRevive();
  }
  AdNetwork* ads = AdsManager::Instance().adn.Get();
  const bool ready = ads && ads->isInterstitialVideoAvailable();
  SdkMgr::SendShuShuEvent(Event_DataType::adi_isready, {{"value", ready ? "1" : "0"}});
}

void GameLogic::OfferRevive() {
  const auto& queue = GameDataMgr::Instance().ItemQueue;
  // Without a queued row there is no tile to go on from, so the round ends at once.
  if (queue.empty()) return RefuseRevive();
  // Marks one tile only, the first of the front row that exists and is untouched. The revive
  // screen opens even if none is found.
  for (const Ref<PathItem>& tile : queue.front()) {
    if (!tile || !tile->Untouched()) continue;
    tile->OnShowRevive(true);
    break;
  }
  Shared<Screens>().Open(Screen::Revive);
}

// A match has no revive.
Routine GameLogic::LoseMatch() {
  co_await NextFrame();
  RefuseRevive();
}

void GameLogic::RefuseRevive() {
  // The stage set further down marks the round as settled, so a second refusal does not store and
  // pay it again.
  if (stage_ == GameStage::GameResult) return;
  ClosePlayWindows();
  AudioMgr::Instance().StopFxMuisc();
  // Must precede StoreData and PayEndlessRound, which both work out coins from this share.
  GameDataMgr::Instance().gameProcess = Progress();
  {
    Preferences::Transaction together(Shared<Preferences>());
    StoreData();
    // A normal round has been paid inside StoreData already. A match is neither stored nor paid
    // here.
    if (gameMode_ == GameMode::endless && !PKMgr::Instance().isPking) PayEndlessRound(endlessNowLevel_);
  }
  SetStage(GameStage::GameResult);
  // Nothing of the play scene shows behind the results.
  if (Camera* camera = Camera::Main(); camera != UIRoot::Instance().MainUICamera()) camera->SetEnabled(false);
  OpenResultWindow();
}

// Leaves the round without storing or paying it. The routines are stopped first, so that a waiting
// AfterEnding or LoseMatch does not go on to open results.
void GameLogic::Abandon() {
  StopAllRoutines();
  ClosePlayWindows();
  AudioMgr& audio = AudioMgr::Instance();
  audio.mainAudioPlayer.Stop();
  audio.feverPlayer.Stop();
  audio.StopFxMuisc();
  SetStage(GameStage::WaitPlaying);
}

void GameLogic::OnGameEnding(bool isWin) {
  // Both stages mean that the ending is under way; going on would store the round twice.
  if (!PlayingWnd::Exist() || stage_ == GameStage::GameEnding || stage_ == GameStage::GoldDown) return;
  TouchMgr::Instance().DisableTouch();
  SetStage(GameStage::GameEnding);
  OnGameFinish(isWin);
  // The song was played to its end, so the StoreData call below pays a normal round its full
  // reward.
  GameDataMgr::Instance().gameProcess = 1;
  AudioMgr::Instance().StopBGMMusic();
  StoreData();
  StartRoutine(AfterEnding());
}

Routine GameLogic::AfterEnding() {
  co_await Seconds(kResultDelay);
  PKMgr& match = PKMgr::Instance();
  // An endless round goes on to another pass unless the match is won. It waits 1 + 1 = 2 seconds,
  // other rounds 1.
  const bool goesOn = gameMode_ == GameMode::endless && !match.isWin;
  if (goesOn) co_await Seconds(kNextLevelDelay);
  // Meanwhile the player may have paused, and may even have left.
  co_await Until([this] { return stage_ != GameStage::GamePause; });
  if (!PlayingWnd::Exist()) co_return;

  GameDataMgr& round = GameDataMgr::Instance();
  if (goesOn) {
    // Raised only after OnGameEnding has stored the pass under its old number. At the last level
    // the song starts again without a rise.
    if (endlessNowLevel_ < kLastEndlessLevel) SetEndlessNowLevel(endlessNowLevel_ + 1);
    if (match.isPking) match.GetTotalAIScore();
    RestartSong();
  } else if (round.isFirstTStar && !match.isPking) {
    SetStage(GameStage::GoldDown);
  } else {
    round.SetGoldNum(0);
    ShowResult();
  }
}

void GameLogic::ShowResult() {
  // Opens the results once. Unlike RefuseRevive it stores nothing, since OnGameEnding has done
  // that.
  if (stage_ == GameStage::GameResult) return;
  ClosePlayWindows();
  SetStage(GameStage::GameResult);
  OpenResultWindow();
}

// Expects gameProcess to be set by the caller. A match leaves no records and sends no finish
// event.
void GameLogic::StoreData() {
  if (PKMgr::Instance().isPking) return;
  StoreRound(gameMode_, endlessNowLevel_);
  StartRoutine(ReportFinish());
}

Routine GameLogic::ReportFinish() {
  co_await NextFrame();
  SdkMgr::SendShuShuEvent(Event_DataType::game_finish,
                          {.songId = GameDataMgr::Instance().playSongData->SongId,
                           .gameDuration = true,
                           .process = true,
                           .star = true,
                           .gameMode = true,
                           .crown = true,
                           .tool = PropsMgr::Instance().GetUsingPropId()});
}

void GameLogic::CheckGetReward() { GrantStarMilestones(); }

}  // namespace lanefall::inline play
