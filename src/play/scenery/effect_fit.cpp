/*
 * Fits effect nodes to the real screen with the measures of PlayingCom and UIRoot.
 * GetItemSizeForEffect sets a size once at the start, while UIEffectScaleController corrects its
 * node on every update. SceneEffectHandler places its node when Init is called, and can keep an
 * animator off until play begins.
 */
#include "play/scenery/effect_fit.h"

#include "engine/scene/fields.h"
#include "engine/tween/animator.h"
#include "play/field/playing_com.h"
#include "play/level/playable_chart.h"
#include "play/round/game_logic.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr float kEffectTiles = 3;
constexpr float kTopOverhang = 150;

// Compares by distance, so that a tiny rounding difference does not count as a change.
bool Same(Vec2 a, Vec2 b) {
  constexpr float kTolerance = 0.00001f;
  return Length(a - b) < kTolerance;
}

}  // namespace

LANEFALL_COMPONENT(GetItemSizeForEffect);
LANEFALL_COMPONENT(UIEffectScaleController);
LANEFALL_COMPONENT(SceneEffectHandler);

void GetItemSizeForEffect::OnStart() {
  GetNode().SetSize({UIRoot::GetMainCanvasV2X() / kLaneCount, kEffectTiles * PlayingCom::TapLength()});
}

void UIEffectScaleController::Configure(Fields& fields) {
  fields.Read("unlockUISize", unlockUISize_);
  fields.Read("unlockScale", unlockScale_);
  fields.Read("unlockToOne", unlockToOne_);
  fields.Read("unlockPos", unlockPos_);
  fields.Read("addNotchOffset", addNotchOffset_);
}

void UIEffectScaleController::Update() {
  // Runs before HoldScale, which uses the target scale computed here.
  if (unlockUISize_) FitToScreen();
  if (unlockScale_) HoldScale();
  // Without a position of its own the node is left where it is, and the notch offset is not
  // applied either.
  if (unlockPos_ == Vec2{}) return;
  GetNode().SetAnchoredPosition(unlockPos_ +
                                Vec2(0, addNotchOffset_ ? UIRoot::Instance().NotchOffsetY() : 0));
}

void UIEffectScaleController::FitToScreen() {
  Node& node = GetNode();
  targetScale_ = PlayingCom::BgGap();
  // A node with both offsets at zero is left alone. Any other is stretched to its anchors, plus
  // 150 at the top.
  if (!Same(node.OffsetMin(), {}) || !Same(node.OffsetMax(), {})) node.SetOffsets({}, {0, kTopOverhang});
}

void UIEffectScaleController::HoldScale() {
  Node& node = GetNode();
  if (!Same(node.Scale(), Vec2(targetScale_))) node.SetScale(unlockToOne_ ? 1 : targetScale_);
  // Without FitToScreen the target starts at 0, and the line above would shrink the node to
  // nothing. Node and target then both become 1.
  if (Same(node.Scale(), {})) node.SetScale(targetScale_ = 1);
}

void SceneEffectHandler::Configure(Fields& fields) {
  fields.Choice("type", type_, {{"UI", SceneEffectType::UI}, {"Lizi", SceneEffectType::Lizi}});
  fields.Read("mPos", pos_);
  fields.Read("changeSizeX", changeSizeX_);
  fields.Read("changeSizeY", changeSizeY_);
  fields.Read("playAniOnStart", playAniOnStart_);
  fields.Read("ani", ani_);
}

void SceneEffectHandler::OnCreate() {
  // The handler is bound only past this check, which is why OnStageChanged can use the animator
  // without testing it.
  if (!playAniOnStart_ || !ani_) return;
  // An effect created in mid-song starts at once, without waiting for a stage change.
  ani_->SetEnabled(GameLogic::Instance().Stage() == GameStage::GamePlaying);
  GameLogic::Instance().OnStageChange.Bind(this, &SceneEffectHandler::OnStageChanged);
}

void SceneEffectHandler::OnStageChanged(GameStage stage) {
  // Only switches on: a later pause or ending does not stop the animator from here.
  if (stage == GameStage::GamePlaying) ani_->SetEnabled(true);
}

void SceneEffectHandler::Init() {
  const float scale = PlayingCom::BgGap();
  // At a scale of 1.25, a position of 0, 300 becomes 0, 375.
  GetNode().SetAnchoredPosition(pos_ * scale);
  if (type_ == SceneEffectType::UI) GetNode().SetScale({changeSizeX_ ? scale : 1, changeSizeY_ ? scale : 1});
}

}  // namespace lanefall::inline play
