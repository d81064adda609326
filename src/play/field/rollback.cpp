#include "play/field/rollback.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_judge.h"

namespace lanefall::inline play {
namespace {

float Duration() { return ConfigValue(ConfigEntry::kRollbackSeconds); }

// Lets go of every hold still held on the field, each paid for what was held: one of an earlier row has left
// the queue already. Then takes the front row out of play, and answers the last of its tiles that nobody
// touched.
PathItem* Freeze(const TileRow& row) {
  const std::vector<Ref<PathItem>> onField(PathItem::OnField().begin(), PathItem::OnField().end());
  for (const Ref<PathItem>& tile : onField) {
    if (tile && tile->Held()) tile->Judge().LetGoForRollback();
  }
  PathItem* missed = nullptr;
  for (const Ref<PathItem>& tile : row) {
    if (!tile) continue;
    tile->rolling = true;
    if (tile->Untouched()) missed = tile.Get();
  }
  return missed;
}

// The later rows go to their places at the song time from which play will go on, so that they are still in
// time with the music after a revive.
void WindBack(double songTime) {
  const GameDataMgr& round = GameDataMgr::Instance();
  for (const TileRow& row : round.ItemQueue) {
    for (const Ref<PathItem>& tile : row) {
      if (!tile) continue;
      const float y = &row == &round.ItemQueue.front()
                          ? round.touchLinePos - tile->GetPassLineOffset()
                          : GameLogic::Instance().HeightOf(tile->noteData, songTime);
      TweenMoveY(tile->GetNode(), y, Duration()).SetEase(Ease::Linear);
    }
  }
}

}  // namespace

LANEFALL_COMPONENT(Rollback);

void Rollback::OnCreate() { GameLogic::Instance().OnStageChange.Bind(this, &Rollback::OnStageChanged); }

void Rollback::OnStageChanged(GameStage stage) {
  GameDataMgr& round = GameDataMgr::Instance();
  // The end of a pause announces the stage once more.
  if (stage == GameStage::GamePause || std::exchange(stage_, stage) == stage) return;
  if (stage != GameStage::GameRollback || round.ItemQueue.empty()) return;

  const PathItem* missed = Freeze(round.ItemQueue.front());
  if (!missed) return GameLogic::Instance().RefuseRevive();

  const double passTime = missed->passTouchLineTime;
  WindBack(passTime > 0 ? passTime : GameLogic::Instance().FieldTime());
  StartRoutine(FlashWhenDone(static_cast<float>(passTime)));
}

Routine Rollback::FlashWhenDone(float passTime) {
  const TileRow row = GameDataMgr::Instance().ItemQueue.front();
  co_await Seconds(Duration());
  for (const Ref<PathItem>& tile : row) {
    if (!tile) continue;
    tile->rolling = false;
    if (tile->Untouched()) tile->EndTween(passTime);
  }
}

}  // namespace lanefall::inline play
