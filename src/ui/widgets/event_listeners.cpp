/*
 * Turns a node's input callbacks into events that other code can bind to. `selected_` changes
 * before the select event goes out, and it gates the per-frame event, which stops once the node is
 * deselected.
 */
#include "ui/widgets/event_listeners.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {
namespace {

constexpr float kClickDelay = 0.125f;

}  // namespace

LANEFALL_COMPONENT(EventTriggerListener);
LANEFALL_COMPONENT(UIEventTriggerListener);

// The event is held by value, since the caller's own may be gone when the routine resumes.
Routine EventTriggerListener::DelayedClick(PointerEvent event) {
  co_await Seconds(kClickDelay);
  onPointerClick(event);
}

void EventTriggerListener::OnPointerDown(const PointerEvent& event) {
  onPress(true);
  onPointerDown(event);
}

void EventTriggerListener::OnPointerUp(const PointerEvent& event) {
  onPress(false);
  onPointerUp(event);
}

void EventTriggerListener::OnSelect() {
  selected_ = true;
  onSelect();
}

void EventTriggerListener::OnDeselect() {
  selected_ = false;
  onDeselect();
}

// Only listens: the key goes on to the game.
bool EventTriggerListener::OnKey(std::string_view name) {
  if (name == "Return") onSubmit();
  if (name == "Escape") onCancel();
  // "Left" gives (-1, 0) and "Up" gives (0, 1); a key that is no arrow gives zero and raises no
  // move.
  const Vec2 direction((name == "Right") - (name == "Left"), (name == "Up") - (name == "Down"));
  if (direction != Vec2(0)) onMove(direction);
  return false;
}

void EventTriggerListener::Update() {
  if (selected_) onUpdateSelected();
}

void UIEventTriggerListener::OnSelect() {
  selected_ = true;
  onSelect(GetNode());
}

void UIEventTriggerListener::Update() {
  if (selected_) onUpdateSelect(GetNode());
}

}  // namespace lanefall::inline ui
