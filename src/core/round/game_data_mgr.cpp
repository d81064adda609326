#include "core/round/game_data_mgr.h"

#include <algorithm>

#include "core/game_log.h"
#include "core/ports.h"
#include "core/tables/style_data.h"

namespace lanefall::inline core {

void GameDataMgr::Init() {
  // Not through `SetHp`, which would take the reset for a loss and spend the extra-life prop on it.
  if (std::exchange(hp_, 1) != 1) OnHpChanged(Hp());
  score_ = 0;
  SetCombo(0);
  SetGameStar(0);
  SetGoldNum(0);
  SetInTryEffect(false);

  ItemQueue.clear();
  touchLinePos = gameProcess = 0;
  largsetCombo = perfectCount = greatCount = 0;
  earnedCoins = earnedDoubleGold = 0;
  newScore = isFirstTStar = isShowAdi = StartGoldItem = IsGoldCreateEnd = false;
  getReviveShieldTime = {};
  if (songNoteData.empty()) GameLog::Error("SongNoteData Error");
}

int GameDataMgr::EffectHp() const {
  auto* bonuses = FindShared<RoundBonuses>();
  return bonuses ? bonuses->ExtraLives() : 0;
}

void GameDataMgr::SetHp(int total) {
  const int lost = Hp() - total;
  if (total < 0 || lost == 0) return;

  const int fromProp = std::clamp(lost, 0, EffectHp());
  hp_ -= lost - fromProp;
  if (fromProp > 0) Shared<RoundBonuses>().RemoveExtraLives(fromProp);

  OnHpChanged(total);
  if (total > 0) return;
  OnGameOver();
  OnDeath();
}

void GameDataMgr::SetCombo(int combo) {
  combo_ = combo;
  largsetCombo = std::max(largsetCombo, combo);
  OnComboChanged(combo);
}

void GameDataMgr::SetScore(int score) {
  score_ = score;
  OnScoreChanged(score);
}

void GameDataMgr::SetGameStar(int stars) {
  gameStar_ = std::min(stars, kMostStars);
  OnGetStarChanged(gameStar_);
}

void GameDataMgr::SetGoldNum(int count) {
  goldNum_ = count;
  OnGoldChanged(count);
}

void GameDataMgr::SetChangeData(ChangeData* style) {
  changeData_ = style;
  if (style) OnChangeDataChanged(style->Id);
}

void GameDataMgr::SetInTryEffect(bool trying) {
  inTryEffect_ = trying;
  OnTryEffect();
}

int GameDataMgr::IsDoubleGold() const {
  auto* bonuses = FindShared<RoundBonuses>();
  if (!bonuses) return 0;
  if (bonuses->IsDoubleTime()) return 1;
  return bonuses->IsDoubleCoinPropInUse() ? 2 : 0;
}

}  // namespace lanefall::inline core
