#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline screens {

// Counts the free period down in the text `timeTxt`, and hides its node when the period is not running. A
// button on that node opens the period's window.
class LimitTimeTxtShow : public Component {
 public:
  // It has just hidden its node.
  Event<> onEnded;

  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(CountDown()); }
  void OnOpenBtnClick();
  Routine CountDown();

  Ref<Text> timeTxt_;
};

}  // namespace lanefall::inline screens
