/*
 * Turns the song clock into a bar position on each frame of play and, outside endless mode, into a
 * number of stars. `Update` hands a new star count to `GameDataMgr`, and the lighting waits for
 * `OnGetStarChanged`. During the speed-up the bar is driven by the tween of `RunAhead` instead.
 */
#include "screens/round/hud/round_progress.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "screens/round/hud/marked_bar.h"
#include "screens/round/hud/progress_rules.h"
#include "screens/round/result/star_effect_handler.h"

namespace lanefall::inline screens {
namespace {

constexpr float kRunAheadTo = 0.33f, kRunAheadSeconds = 2.2f;

bool IsEndless() { return GameLogic::Instance().GetGameMode() == GameMode::endless; }

}  // namespace

LANEFALL_COMPONENT(RoundProgress);

void RoundProgress::OnCreate() {
  bar_ = GetNode().Get<MarkedBar>("Slider");
  bar_->PlaceMarks();
  // The mode can still change after this, through the endless button for one, so the marks are
  // placed again each time.
  GameLogic::Instance().OnGameModeChanged.Bind(bar_.Get(), &MarkedBar::PlaceMarks);
  GameLogic::Instance().OnStageChange.Bind(this, &RoundProgress::OnGameStageChange);
  GameDataMgr::Instance().OnGetStarChanged.Bind(this, &RoundProgress::OnStarChanged);
}

void RoundProgress::Update() {
  const GameLogic& logic = GameLogic::Instance();
  // In other stages, such as the pause or the gold rain, the bar keeps its last value.
  if (logic.Stage() != GameStage::GamePlaying) return;
  const SongClock clock = SongClock::Now();
  const std::optional<float> pass = PassProgress(clock);
  // Without a progress value for this moment, neither the bar nor the stars are touched.
  if (!pass) return;
  // Returning here also means that an endless round gets no stars from this method.
  if (IsEndless()) return bar_->SetValue(EndlessProgress(*pass, logic.EndlessNowLevel()));

  GameDataMgr& round = GameDataMgr::Instance();
  const int stars = StarsReached(round.playSongData->StarProgess, clock.played);
  // The count is only raised, and an unchanged count is not set again on each frame.
  if (stars > round.GameStar()) round.SetGameStar(stars);
  // Stars are still counted during the speed-up, but writing the bar here would fight with the
  // tween.
  if (!logic.IsSpeedingUp()) bar_->SetValue(*pass);
}

// The song itself is moved by `GameLogic`, at the same moment as this ends.
void RoundProgress::RunAhead() {
  // The run is linear, so halfway, after 1.1 seconds, the bar stands at 0.165.
  TweenNumber(this, 0, kRunAheadTo, kRunAheadSeconds, [this](float value) {
    bar_->SetValue(value);
  }).SetEase(Ease::Linear);
}

void RoundProgress::OnStarChanged(int stars) {
  if (IsEndless()) return;
  bar_->Light(stars);
  GetNode().Get<StarEffectHandler>("DyCanvas/EffectRoot").ShowEffect();
}

void RoundProgress::OnGameStageChange(GameStage stage) {
  // The skin shop has its title where the bar is.
  if (stage == GameStage::PlayGameShop || stage == GameStage::WaitPlaying)
    bar_->SetActive(stage == GameStage::WaitPlaying);
  // The level is counted from one less than the marks: at level 2, `Light` gets 3.
  if (stage == GameStage::GameEnding && IsEndless()) bar_->Light(GameLogic::Instance().EndlessNowLevel() + 1);
}

}  // namespace lanefall::inline screens
