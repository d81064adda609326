#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline engine {
class CanvasGroup;
class RecyclingList;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

// Appears while a list is scrolled far down, and takes it back to the top.
//
// Fields: the `list`, and a `marker` that is shown on the way.
class BackTopButton : public Component {
 public:
  // Hides it at once.
  void Reset();
  // The same, and it ignores the list for a moment.
  void Rest();

  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override { Reset(); }
  void OnScrollchanged(double position);
  void ScrollEndRolling(bool scrolling);
  void OnBtnClick();

  void Fade(bool show, float seconds);
  Routine HideLater();
  Routine ShowNativeTopBack();

  Ref<RecyclingList> list_;
  Ref<CanvasGroup> group_;
  Ref<Node> marker_;
  Tween fade_;
  RoutineHandle pendingHide_;
  bool shown_ = false;
  double restsUntil_ = 0;
};

}  // namespace lanefall::inline screens
