/*
 * Moves, turns or scales a node, either frame by frame from the clock or through a tween. The
 * entrance effects begin when their node is enabled, and their `OnDisable` stops whatever is still
 * under way.
 */
#include "ui/effects/motion.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(RotateUI);
LANEFALL_COMPONENT(EffectUseGlobalPos);
LANEFALL_COMPONENT(DyUIHandler);
LANEFALL_COMPONENT(PopIn);

void RotateUI::Configure(Fields& fields) { fields.Read("speed", speed); }

void RotateUI::LateUpdate() {
  // Keeping the remainder stops the angle from growing without limit and losing precision: -359
  // less 2 degrees is stored as -1.
  GetNode().SetRotation(std::fmod(GetNode().Rotation() - speed * Shared<Clock>().DeltaTime(), 360.0f));
}

void EffectUseGlobalPos::Configure(Fields& fields) { fields.Read("globalOffsetY", globalOffsetY); }

void EffectUseGlobalPos::Update() {
  if (parent_) GetNode().SetWorldPosition(parent_->WorldPosition() + Vec2(0, globalOffsetY));
}

void DyUIHandler::Configure(Fields& fields) {
  fields.Read("autoMove", autoMove);
  fields.Read("moveSpeed", moveSpeed);
  fields.Choice("dir", dir, {{"rightToLeft", Dir::rightToLeft}, {"bottomToUp", Dir::bottomToUp}});
}

void DyUIHandler::OnEnable() {
  if (autoMove) ShowMoveList();
}

void DyUIHandler::ShowMoveList() {
  // An earlier slide would otherwise go on moving the node alongside the new one. The slide ends
  // at 0, so that must be the panel's resting place.
  tween_.Kill();
  if (dir == Dir::rightToLeft) {
    GetNode().SetX(UIRoot::GetMainCanvasV2X());
    tween_ = TweenMoveX(GetNode(), 0, moveSpeed);
  } else {
    GetNode().SetY(UIRoot::GetMainCanvasV2Y());
    tween_ = TweenMoveY(GetNode(), 0, moveSpeed);
  }
}

void PopIn::Configure(Fields& fields) {
  fields.Read("from", from_);
  fields.Read("delay", delay_);
  fields.Read("seconds", seconds_);
}

void PopIn::OnEnable() {
  // Relies on `Finish` having restored the scale on disabling. If a node were left at 0.88, the
  // next showing would take that for its full size and start at about 0.77.
  rest_ = GetNode().Scale();
  startsAt_ = Shared<Clock>().UnscaledTime() + delay_;
  GetNode().SetScale(rest_ * from_);
}

void PopIn::Update() {
  if (!startsAt_) return;
  const float elapsed = static_cast<float>(Shared<Clock>().UnscaledTime() - *startsAt_);
  if (elapsed >= seconds_) return Finish();
  GetNode().SetScale(rest_ * Lerp(from_, 1.0f, Eased(Ease::OutBack, InverseLerp(0, seconds_, elapsed))));
}

void PopIn::Finish() {
  // Clearing `startsAt_` makes this act once per showing, so disabling the node later doesn't
  // overwrite a scale set since.
  if (std::exchange(startsAt_, std::nullopt)) GetNode().SetScale(rest_);
}

}  // namespace lanefall::inline ui
