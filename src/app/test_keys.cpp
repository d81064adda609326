/*
 * Polls the keyboard for testing shortcuts and acts on the round, the match and the launch flags
 * through their shared instances. GameMain::Update calls it each frame, after the clock has
 * ticked.
 */
#include "app/test_keys.h"

#include "core/launch.h"
#include "core/round/game_data_mgr.h"
#include "engine/base/log.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/pointer_router.h"
#include "play/field/playing_wnd.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "screens/home/debug/debug_wnd.h"

namespace lanefall::inline app {
namespace {

bool IsTyping() {
  // Nothing selected counts as not typing.
  const Node* selected = Shared<PointerRouter>().Selected();
  return selected && selected->GetComponent<InputField>();
}

void WinRound() {
  const GameStage stage = GameLogic::Instance().Stage();
  // Leaves a round alone unless it is waiting to start or being played, so a second press after
  // the end has no effect.
  if (!PlayingWnd::Exist() || (stage != GameStage::WaitPlaying && stage != GameStage::GamePlaying)) return;
  // The stars are set before the round is ended as won.
  GameDataMgr::Instance().SetGameStar(GameDataMgr::kMostStars);
  GameLogic::Instance().OnGameEnding(true);
}

}  // namespace

void HandleTestKeys() {
  if (!Launch::Instance().isConfigFinish || IsTyping()) return;

  const Input& input = Shared<Input>();
  if (input.KeyPressed("B")) WinRound();
  if (input.KeyPressed("C")) {
    // GameMain::OnApplicationFocus returns early while this is set; pressing C again does not
    // clear it.
    Launch::Instance().removePause = true;
    LogError("GameMain.Instance.removePause True");
  }
  if (input.KeyPressed("D")) GlobalFunc::OpenWnd<DebugWnd>();
  if (input.KeyPressed("S")) {
    AutoMove& autoPlay = AutoMove::Instance();
    autoPlay.useAutoMove = !autoPlay.useAutoMove;
    autoPlay.outCancelAuto = true;
  }
  if (input.KeyPressed("I")) {
    PKMgr::Instance().isWin = true;
    LogError("强制胜利");
  }
}

}  // namespace lanefall::inline app
