#pragma once

#include "core/singleton.h"

namespace lanefall::inline core {

// The round's touch switch: on from its start to its end.
class TouchMgr : public Singleton<TouchMgr> {
 public:
  void EnableTouch() { touchable_ = true; }
  void DisableTouch() { touchable_ = false; }
  bool Touchable() const { return touchable_; }

 private:
  bool touchable_ = false;
};

}  // namespace lanefall::inline core
