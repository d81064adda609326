#include "ui/effects/close_effect_clock.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(CloseEffectClock);

void CloseEffectClock::Configure(Fields& fields) { fields.Read("time", time); }

void CloseEffectClock::Reset() { closesAt_ = Shared<Clock>().Time() + time; }

void CloseEffectClock::Update() {
  if (closesAt_ && Shared<Clock>().Time() >= *closesAt_) SetActive(false);
}

// An effect that was cut short must not come back with its parent.
void CloseEffectClock::OnDisable() { SetActive(false); }

}  // namespace lanefall::inline ui
