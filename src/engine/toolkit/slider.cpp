/*
 * Turns a number in a range into anchors for a fill and a handle, and a pointer's place back into
 * a number. A press goes through `Follow` to `SetValue`, which stores the rounded and limited
 * value, moves the nodes and raises the event if the stored value changed.
 */
#include "engine/toolkit/slider.h"

#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Slider);

Slider::Slider() { pressedScale = disabledAlpha = 1; }

void Slider::SetValue(float value) {
  // Compared after rounding and limiting: with whole numbers, 3.2 set on a 3 raises nothing.
  const float old = value_;
  SetValueWithoutNotify(value);
  if (value_ != old) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN would pass through `clamp`, so it becomes the minimum. Limiting comes after rounding, so a
  // maximum of 4.6 turns 4.7 into 4.6, not 5.
  value_ = std::isnan(value) ? min_ : std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
  Show();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // `std::clamp` needs a minimum no greater than the maximum.
  max_ = std::max(min, max);
  // Raises the event if the new limits move the value.
  SetValue(value_);
}

void Slider::OnCreate() { SetValueWithoutNotify(value_); }

void Slider::Show() {
  Vec2 reached(1, 1);
  // The other axis stays at 1, so the fill spans the full thickness.
  reached[axis_] = NormalizedValue();
  if (fill_) fill_->SetAnchors({0, 0}, reached);
  if (handle_) {
    Vec2 min = handle_->AnchorMin(), max = handle_->AnchorMax();
    min[axis_] = max[axis_] = reached[axis_];
    handle_->SetAnchors(min, max);
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  Follow(event);
}

bool Slider::WantsDrag(const PointerEvent& event) const {
  return Answers() && MainAxis(event.position - event.pressPosition) == axis_;
}

void Slider::Follow(const PointerEvent& event) {
  if (!Answers()) return;
  // The handle's anchors are shares of its parent, so measuring there puts the handle under the
  // pointer.
  const Node& track = handle_ ? *handle_->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  SetValue(
      Lerp(min_, max_, InverseLerp(rect.min[axis_], rect.max[axis_], track.ToLocal(event.position)[axis_])));
}

void Slider::Configure(Fields& fields) {
  Control::Configure(fields);
  fields.Read("min", min_);
  fields.Read("max", max_);
  if (max_ < min_) fields.Complain("max is less than min");
  max_ = std::max(min_, max_);
  // Stored as read; `OnCreate` rounds and limits it without raising the event.
  fields.Read("value", value_);
  fields.Read("whole", wholeNumbers_);
  fields.Read("axis", axis_);
  if (!fields.Read("fill", fill_)) fill_ = GetNode().Search("Fill");
  if (!fields.Read("handle", handle_)) handle_ = GetNode().Search("Handle");
}

}  // namespace lanefall::inline engine
