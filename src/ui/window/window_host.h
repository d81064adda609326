#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace lanefall::inline ui {

// Stands for a window on its root node: runs its routines, and fades it in.
class WindowHost : public Component {
 public:
  explicit WindowHost(bool easeIn) : easeIn_(easeIn) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { fade_.Complete(); }

 private:
  bool easeIn_;
  Tween fade_;
};

}  // namespace lanefall::inline ui
