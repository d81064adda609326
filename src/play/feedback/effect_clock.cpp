/*
 * Switches a ripple between its two looks and hides it when it has been idle for too long.
 * ShowClick and ShowPressing go through Show, which restarts the time; Update measures the idle
 * time and fades the press look.
 */
#include "play/feedback/effect_clock.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"

namespace lanefall::inline play {
namespace {

constexpr float kClickSeconds = 1, kPressSeconds = 0.3f, kFadeSeconds = 0.3f;

}  // namespace

LANEFALL_COMPONENT(EffectClock);

void EffectClock::Configure(Fields& fields) {
  fields.Read("clickObj", clickObj_);
  fields.Read("pressObj", pressObj_);
}

void EffectClock::ShowClick() { Show(EffectType::Click); }

void EffectClock::ShowPressing() { Show(EffectType::Pressing); }

void EffectClock::Show(EffectType type) {
  type_ = type;
  clickObj_->SetActive(type == EffectType::Click);
  pressObj_->SetActive(type == EffectType::Pressing);
  ResetSelf();
}

void EffectClock::ResetSelf() {
  touchedAt_ = Shared<Clock>().UnscaledTime();
  // The fade may have begun, so a renewed touch brings back full opacity.
  pressObj_->SetAlpha(1);
}

void EffectClock::Update() {
  const auto idle = static_cast<float>(Shared<Clock>().UnscaledTime() - touchedAt_);
  const float lifetime = type_ == EffectType::Pressing ? kPressSeconds + kFadeSeconds : kClickSeconds;
  // A press lives for 0.6 seconds: the alpha is 1 after 0.3, 0.5 after 0.45 and 0 at the end, when
  // the node closes. During a click pressObj_ is inactive, so the value doesn't show.
  pressObj_->SetAlpha((lifetime - idle) / kFadeSeconds);
  if (idle >= lifetime) Close();
}

}  // namespace lanefall::inline play
