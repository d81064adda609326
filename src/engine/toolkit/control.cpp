#include "engine/toolkit/control.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"

namespace lanefall::inline engine {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.14f;
// A quick tap is over before the control has sunk, and must show all the same.
constexpr float kFirstSink = 0.6f;
// In units: a wide row would seem to jump if it lost as large a share as a small button.
constexpr float kMostShrinking = 28;
constexpr float kPageHeight = 900;

}  // namespace

bool Control::Answers() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = FindByRole<CanvasGroup>(*node);
    if (group && !group->Interactable()) return false;
  }
  return interactable_ && IsActiveAndEnabled();
}

float Control::DrawnScale() const {
  if (sunk_ == 0) return 1;
  const Vec2 size = GetNode().Size();
  if (size.y > kPageHeight) return 1;
  const float deepest = std::max(pressedScale, 1 - kMostShrinking / std::max({size.x, size.y, 1.0f}));
  return Lerp(1.0f, deepest, sunk_ * sunk_ * (3 - 2 * sunk_));
}

void Control::Configure(Fields& fields) {
  fields.Read("interactable", interactable_);
  fields.Read("press", pressedScale);
  fields.Read("disabledAlpha", disabledAlpha);
  fields.Read("reach", reach);
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!Answers()) return;
  ++fingers_;
  sunk_ = std::max(sunk_, kFirstSink);
}

void Control::OnPointerUp(const PointerEvent&) { fingers_ = std::max(0, fingers_ - 1); }

void Control::OnDisable() {
  fingers_ = 0;
  sunk_ = 0;
}

void Control::LateUpdate() {
  if (sunk_ == 0) return;
  sunk_ = Clamp01(sunk_ + Shared<Clock>().UnscaledDeltaTime() / (Pressed() ? kSinkSeconds : -kRiseSeconds));
}

}  // namespace lanefall::inline engine
