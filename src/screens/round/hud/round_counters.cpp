/*
 * Keeps the score, the lives and the gold count on screen in step with the round. `GameDataMgr`
 * reports changed numbers and `GameLogic` reports changed stages; a stage change sets `goldRain_`,
 * which decides whether score and lives or the gold are shown. `ShowLives` takes no argument and
 * reads the lives afresh, so it serves both as an event handler and as a plain refresh.
 */
#include "screens/round/hud/round_counters.h"

#include "core/round/game_data_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/text.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "ui/effects/tween_effect.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(RoundCounters);

void RoundCounters::OnCreate() {
  score_ = GetNode().Get<Text>("Score");
  GameDataMgr& round = GameDataMgr::Instance();
  round.OnScoreChanged.Bind(this, &RoundCounters::OnScoreChanged);
  round.OnHpChanged.Bind(this, &RoundCounters::ShowLives);
  round.OnGoldChanged.Bind(this, &RoundCounters::OnGoldChange);
  GameLogic::Instance().OnStageChange.Bind(this, &RoundCounters::OnGameStageChange);
  // The events report changes, so the lives that the round begins with are drawn once here.
  ShowLives();
}

void RoundCounters::OnGameStageChange(GameStage stage) {
  // Other stages, the pause among them, leave the display and `goldRain_` as they were.
  if (stage != GameStage::GamePlaying && stage != GameStage::GoldDown) return;
  goldRain_ = stage == GameStage::GoldDown;
  score_->SetActive(!goldRain_ && !PKMgr::Instance().isPking);
  GetNode().Get("GoldRoot").SetActive(goldRain_);
  ShowLives();
  // Must come after `GoldRoot` is switched on, since `OnGoldChange` skips its effects while that
  // node is hidden.
  if (goldRain_) OnGoldChange();
}

void RoundCounters::OnScoreChanged(int score) { score_->SetNumber(score); }

// Where props are offered, the lives beyond the player's own are a count instead of a row of hearts.
void RoundCounters::ShowLives() {
  const int lives = GameDataMgr::Instance().Hp();
  const bool shown = !goldRain_ && !PKMgr::Instance().isPking;
  const bool counted = PropsMgr::ChannelHasProps();

  Node& hearts = GetNode().Get("HpList");
  hearts.SetActive(shown && !counted);
  // With 2 lives the hearts at index 0 and 1 are on and the rest are off.
  for (int index = 0; Node * heart : hearts.Children()) heart->SetActive(index++ < lives);

  Node& spare = GetNode().Get("GameRoot/HPPropChannel");
  // The life being played is left out: 3 lives read as 2. At one life or none the block is hidden,
  // so the 0 or -1 written below is not seen.
  spare.SetActive(shown && counted && lives > 1);
  spare.Get<Text>("HPText").SetNumber(lives - 1);
}

void RoundCounters::OnGoldChange() {
  const GameDataMgr& round = GameDataMgr::Instance();
  Node& gold = GetNode().Get("GoldRoot");
  // Until `IsGoldCreateEnd` is set the count reads 0, whatever `GoldNum` holds.
  gold.Get<Text>("Num").SetNumber(round.IsGoldCreateEnd ? round.GoldNum() : 0);
  if (!gold.ActiveInHierarchy()) return;
  gold.Get<ParticleSystem>("GoldImage/pGroup").Restart();
  gold.Get<TweenEffect>("GoldImage").PlayTween();
  gold.Get<TweenEffect>("Num").PlayTween();
}

}  // namespace lanefall::inline screens
