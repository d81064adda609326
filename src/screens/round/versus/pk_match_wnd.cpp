/*
 * Fills in both players when the window opens, then from the first activation runs two routines
 * side by side: one goes through the search, the face-off and the hand-over to the round, the
 * other brings up the back button after ten seconds. The search only passes time; the opponent is
 * read from PKMgr::player, which must be filled before the window opens. Going back takes the fee,
 * unloads the level and leaves for home.
 */
#include "screens/round/versus/pk_match_wnd.h"

#include "engine/base/clock.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "engine/tween/animator.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/round/versus/match_labels.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr float kShortestSearch = 1, kLongestSearch = 2.5f;
constexpr float kClashDelay = 0.1f;
constexpr float kFaceOffSeconds = 0.9f;
constexpr float kExitSeconds = 0.5f;
constexpr float kBackButtonDelay = 10;

}  // namespace

void PkMatchWnd::OnOpen(const WindowArg&) {
  InitCom();
  Refresh();
  SdkMgr::SendShuShuEvent(Event_DataType::show_pkmatchpage, {.pkLevel = PKMgr::Instance().player.pkLevel});
}

void PkMatchWnd::InitCom() { Get<Button>("BackBtn").onClick.Bind(this, &PkMatchWnd::OnBackBtnClick); }

// It is activated again whenever a window above it is hidden, and that is no new search.
void PkMatchWnd::OnActive() {
  Window::OnActive();
  banner_.Show();
  if (std::exchange(started_, true)) return;
  StartRoutine(MatchToPk());
  StartRoutine(ShowBackBtn());
}

void PkMatchWnd::Refresh() {
  const PKMgr::AIPlayer& opponent = PKMgr::Instance().player;
  ShowHead(Get("Radar/Me/Head"), PKMgr::OwnHeadIcon());
  ShowHead(Get("BG1/Head"), PKMgr::OwnHeadIcon());
  ShowOwnWinRate(Get("BG1/Rate"));
  ShowHead(Get("BG2/Head"), opponent.headIcon);
  SetPlainText(Get<Text>("BG2/Name"), opponent.name);
  ShowFigure(Get("BG2/Rate"), "winrate", opponent.winRate);
}

// The face-off takes 0.1 + 0.9 seconds after a search of 1 to 2.5, so the exit starts about 2 to
// 3.5 seconds in at the earliest, however fast the song loads.
Routine PkMatchWnd::MatchToPk() {
  co_await Search();
  Get("Bg/Matching").SetActive(false);
  Get("Bg/PkRoot").SetActive(true);
  co_await Seconds(kClashDelay);
  AudioMgr::Instance().PlaySoundFx(Sound::kOpponentFound);
  co_await Seconds(kFaceOffSeconds);

  co_await Until([] { return LevelManager::Instance().startGame; });
  Get<Animator>("Bg/PkRoot").SetTrigger("Enter");
  co_await Seconds(kExitSeconds);

  // Should the scene still be loading, the round opens its windows itself.
  PKMgr::Instance().isMatchOver = true;
  // isMatchOver is set before this test and so is up on both paths. Only a round that already
  // waits to play has its windows opened from here.
  if (GameLogic::Instance().Stage() != GameStage::WaitPlaying) co_return;
  Close();
  GameLogic::Instance().OpenPlayWindows();
}

Routine PkMatchWnd::Search() {
  Text& matchTime = Get<Text>("Matching/MatchTime");
  const float length = Shared<Random>().Range(kShortestSearch, kLongestSearch);
  // Adds up frame times, and the cast drops the fraction: a length of 2.2 shows 0, 1 and then 2.
  for (float searched = 0; searched < length; searched += Shared<Clock>().DeltaTime()) {
    matchTime.SetNumber(static_cast<int>(searched));
    co_await NextFrame();
  }
}

Routine PkMatchWnd::ShowBackBtn() {
  co_await Seconds(kBackButtonDelay);
  Get("BackBtn").SetActive(true);
}

void PkMatchWnd::OnBackBtnClick() {
  PKMgr::Instance().TakeFee();
  // The song may have come in at the last moment.
  LevelManager::Instance().UnloadLoadedLevel();
  LevelManager::Instance().BackToHomeScene();
  PKMgr::Instance().ResetPk();
}

}  // namespace lanefall::inline screens
