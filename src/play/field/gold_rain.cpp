/*
 * Plans the rows of gold when the field is created, then waits for the stage GoldDown to place
 * them. Each planned coin takes one prepared tile from the level manager's queue, so the plan may
 * not exceed that stock. In a match nothing is planned, and the empty plan leads straight to the
 * results.
 */
#include "play/field/gold_rain.h"

#include "core/game_log.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "play/tile/gold_path_item.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(GoldRain);

void GoldRain::OnCreate() {
  if (!PKMgr::Instance().isPking && !LevelManager::Instance().goldQueue.empty()) Plan();
  GameLogic::Instance().OnStageChange.Bind(this, &GoldRain::OnStageChanged);
}

void GoldRain::Plan() {
  const std::deque<Ref<Node>>& stock = LevelManager::Instance().goldQueue;
  int coins = ConfigInt(ConfigEntry::kGoldRainTiles);
  // With 40 coins wanted and 30 tiles in stock, 30 are planned, so CreateGoldNote never takes from
  // an empty queue.
  if (coins > std::ssize(stock)) {
    GameLog::Error("[GoldRain] {} coins are wanted, but there are {} tiles", coins, stock.size());
    coins = static_cast<int>(stock.size());
  }

  rows_ = PlanGoldRain(coins, Shared<Random>());
}

void GoldRain::OnStageChanged(GameStage stage) {
  // The flag is touched only at GoldDown, and setting it here keeps a repeated announcement from
  // starting a second rain.
  if (stage != GameStage::GoldDown || std::exchange(GameDataMgr::Instance().IsGoldCreateEnd, true)) return;
  StartRoutine(Begin());
}

Routine GoldRain::Begin() {
  float y = UIRoot::GetMainCanvasV2Y();
  for (const GoldRow& row : rows_) {
    // The first row stands one tap length above the top edge, each later one a tap length higher.
    y += PlayingCom::TapLength();
    for (const int lane : row) {
      // Comparing addresses marks every tile of the last row as an end tile, even if an earlier
      // row holds the same lanes.
      CreateGoldNote(lane, &row == &rows_.back(), y);
      co_await NextFrame();
    }
  }
  co_await NextFrame();
  // Placing takes a frame for each tile, and the stage may have changed meanwhile, so the music
  // waits until it is GoldDown again.
  co_await Until([] { return GameLogic::Instance().Stage() == GameStage::GoldDown; });
  // It is the last tile that opens the results.
  if (rows_.empty()) {
    GameLogic::Instance().ShowResult();
    co_return;
  }
  AudioMgr::Instance().PlayFeverMusic(Sound::kGoldRain);
  GameDataMgr::Instance().StartGoldItem = true;
}

void GoldRain::CreateGoldNote(int lane, bool isEnd, float y) {
  std::deque<Ref<Node>>& stock = LevelManager::Instance().goldQueue;
  Node& tile = *stock.front();
  stock.pop_front();
  GetNode().Require<PlayingCom>().Place(tile, lane, y);
  tile.Require<GoldPathItem>().Init(isEnd);
  tile.SetActive(true);
}

}  // namespace lanefall::inline play
