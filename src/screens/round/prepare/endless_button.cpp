/*
 * Toggles the mode of the coming round and stores the choice under the song's id. No state of its
 * own is kept for this: `Refresh` works out the three marks from the mode in `GameLogic` and the
 * stars on record. A refused press shows a tip, whose fade ends in `Refresh`, which hides it
 * again.
 */
#include "screens/round/prepare/endless_button.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"

namespace lanefall::inline screens {
namespace {

constexpr float kTipSeconds = 2;

int SongId() { return GameDataMgr::Instance().playSongData->SongId; }
bool IsEndless() { return GameLogic::Instance().GetGameMode() == GameMode::endless; }
bool IsEarned() {
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kSongStarList, SongId()) ==
         GameDataMgr::kMostStars;
}

}  // namespace

LANEFALL_COMPONENT(EndlessButton);

void EndlessButton::OnCreate() {
  GetNode().Require<Button>().onClick.Bind(this, &EndlessButton::OnEndlessBtnClick);
}

void EndlessButton::OnEndlessBtnClick() {
  // The stars are needed just for switching endless on; going back to normal is open to any song.
  if (!IsEndless() && !IsEarned()) return ShowTip();
  const GameMode mode = IsEndless() ? GameMode::normal : GameMode::endless;
  GameLogic::Instance().SetGameMode(mode);
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kSongListMode, static_cast<int>(mode), SongId());
  Refresh();
}

void EndlessButton::Refresh() {
  Node& node = GetNode();
  node.Get("On").SetActive(IsEndless());
  node.Get("Off").SetActive(!IsEndless());
  // A song that is already in endless mode shows no lock, whatever its stars.
  node.Get("Lock").SetActive(!IsEndless() && !IsEarned());
  tipFade_.Kill();
  node.Get("Tip").SetActive(false);
}

void EndlessButton::ShowTip() {
  CanvasGroup& tip = GetNode().Get<CanvasGroup>("Tip");
  // A second press starts the tip afresh; with the old fade still running, two tweens would drive
  // the same alpha.
  tipFade_.Kill();
  tip.SetActive(true);
  tip.SetAlpha(1);
  // The cubic ease keeps the tip readable for longer: after one of the two seconds its alpha is
  // still 0.875.
  tipFade_ = TweenFade(tip, 0, kTipSeconds).SetEase(Ease::InCubic).OnComplete(this, &EndlessButton::Refresh);
}

}  // namespace lanefall::inline screens
