/*
 * Shows a mark that either fades while it falls or blinks for `liveTime_` seconds. A fatal one
 * also moves the round on: `Blink` sets the stage to `Reding`, switching the mark off lets
 * `OnDisable` turn that into `GameRevive`, and only then is the life taken.
 */
#include "play/tile/path_death_item.h"

#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"

namespace lanefall::inline play {
namespace {

constexpr float kTrailSeconds = 0.5f;

}  // namespace

LANEFALL_COMPONENT(PathDeathItem);

void PathDeathItem::Configure(Fields& fields) {
  fields.Read("image", image_);
  fields.Read("fadeSpeed", fadeSpeed_);
  fields.Read("liveTime", liveTime_);
}

void PathDeathItem::Init(DeathType type) {
  type_ = type;
  // A blink loops forever, so one left on the image would fight the new fade.
  KillTweens(image_.Get());
  image_->SetActive(true);
  image_->SetAlpha(1);
  if (type == DeathType::Trailing) {
    TweenFade(*image_, 0, kTrailSeconds);
  } else {
    StartRoutine(Blink());
  }
}

Routine PathDeathItem::Blink() {
  GameLogic::Instance().SetStage(GameStage::Reding);
  TweenFade(*image_, 0, fadeSpeed_).SetLoops(kForever);
  co_await Seconds(liveTime_);
  KillTweens(image_.Get());
  // This runs `OnDisable`, which sets the stage tested next.
  SetActive(false);
  if (type_ == DeathType::Fatal && GameLogic::Instance().Stage() == GameStage::GameRevive) {
    GameDataMgr::Instance().SetHp(0);
  }
}

void PathDeathItem::Update() {
  const GameLogic& logic = GameLogic::Instance();
  if (type_ != DeathType::Trailing || logic.Stage() != GameStage::GamePlaying) return;
  Node& node = GetNode();
  // Without a target the mark falls on at the tiles' own speed.
  node.SetY(target ? target->AnchoredPosition().y
                   : node.AnchoredPosition().y - logic.FallStep() * logic.MoveSpeed());
}

void PathDeathItem::OnDisable() {
  if (type_ == DeathType::Fatal && GameLogic::Instance().Stage() == GameStage::Reding) {
    GameLogic::Instance().SetStage(GameStage::GameRevive);
  }
}

}  // namespace lanefall::inline play
