#pragma once

#include "engine/toolkit/axis.h"
#include "engine/toolkit/control.h"

namespace lanefall::inline engine {

// A value between two ends, which grows to the right or upwards. Its `fill` node spans that share of its
// parent, and its `handle` node stands there. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  Slider();

  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);

  void Configure(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnDrag(const PointerEvent& event) override { Follow(event); }

 protected:
  void OnCreate() override;

 private:
  void Follow(const PointerEvent& event);
  void Show();

  float value_ = 0, min_ = 0, max_ = 1;
  bool wholeNumbers_ = false;
  Axis axis_ = kHorizontal;
  Ref<Node> fill_, handle_;
};

}  // namespace lanefall::inline engine
