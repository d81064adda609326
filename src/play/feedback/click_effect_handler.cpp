/*
 * Shows a ripple where a finger lands and lets it trail a finger that is alone on the screen.
 * OnStart fills a small ring of inactive ripples, and Update hands out the one used longest ago,
 * then moves the followed one. EffectClock hides a ripple when its time is up, so nothing here
 * counts time. The switch lives in shared state, outside any handler.
 */
#include "play/feedback/click_effect_handler.h"

#include <algorithm>

#include "core/const.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/toolkit/input.h"
#include "play/feedback/effect_clock.h"
#include "resources/resource_manager.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr int kMaxEffectCount = 5;

// Kept apart from the component so that the static methods work without a handler; the event tells
// one that exists to hide its ripples.
struct RippleSwitch {
  bool on = true;
  Event<> onSwitchedOff;
};

}  // namespace

LANEFALL_COMPONENT(ClickEffectHandler);

bool ClickEffectHandler::ShowClickEffect() { return Shared<RippleSwitch>().on; }

void ClickEffectHandler::SetShowClickEffect(bool show) {
  Shared<RippleSwitch>().on = show;
  if (!show) Shared<RippleSwitch>().onSwitchedOff();
}

void ClickEffectHandler::OnStart() {
  Shared<RippleSwitch>().onSwitchedOff.Bind(this, &ClickEffectHandler::HideAll);
  const auto source =
      ResourceManager::Instance().Load<TemplatePtr>(ResType::effect, Const::effect_clickEffect);
  Node& layer = UIRoot::Instance().SafeLayer(ECanvasLayer::Guide);
  // If the template did not load, the list stays empty and Update returns early.
  for (int i = 0; source && i < kMaxEffectCount; ++i) {
    effectList_.emplace_back(InstantiateInactive(source, &layer).Require<EffectClock>());
  }
}

void ClickEffectHandler::Update() {
  if (!ShowClickEffect() || effectList_.empty()) return;
  const std::span<const Finger> fingers = Shared<Input>().Fingers();
  const auto landed = std::ranges::find_if(fingers, &Finger::began);
  // Follow also runs in the frame of the landing, but finds the finger where it landed, so the
  // ripple keeps its click look.
  if (landed != fingers.end()) Ripple(*landed, fingers.size() == 1);
  if (followed_) Follow();
}

void ClickEffectHandler::Ripple(const Finger& finger, bool follow) {
  // A, B, C, D, E becomes B, C, D, E, A, and A is used. The list must not be empty, which Update
  // has checked.
  std::ranges::rotate(effectList_, effectList_.begin() + 1);
  EffectClock& ripple = *effectList_.back();
  // One that still shows stays where it is.
  if (!ripple.GetNode().ActiveSelf()) ripple.GetNode().SetWorldPosition(finger.position);
  ripple.SetActive(true);
  // Enabling a hidden ripple already shows the click; this call restarts one that is still on
  // show.
  ripple.ShowClick();
  if (!follow) return;
  followed_ = ripple;
  nowFingerId_ = finger.id;
  fingerPosition_ = finger.position;
}

void ClickEffectHandler::Follow() {
  const std::span<const Finger> fingers = Shared<Input>().Fingers();
  const auto finger = std::ranges::find(fingers, nowFingerId_, &Finger::id);
  // The finger has lifted. The ripple is let go and runs out by its own clock.
  if (finger == fingers.end()) {
    followed_ = nullptr;
    return;
  }
  // Renewed each frame, so the ripple doesn't time out under a finger that rests.
  followed_->ResetSelf();
  // The exchange stores the new position and returns the last one; a finger that hasn't moved
  // leaves the ripple's look alone.
  if (std::exchange(fingerPosition_, finger->position) == finger->position) return;
  followed_->GetNode().SetWorldPosition(finger->position);
  followed_->ShowPressing();
}

void ClickEffectHandler::HideAll() {
  for (const Ref<EffectClock>& ripple : effectList_) ripple->SetActive(false);
  // Otherwise the ripple would still count as followed when the switch goes back on.
  followed_ = nullptr;
}

}  // namespace lanefall::inline play
