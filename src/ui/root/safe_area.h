#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "platform/device.h"

namespace lanefall::inline ui {

// The part of the screen that windows may use. It always reaches the bottom edge, and ends under a notch if
// there is one.
ScreenArea UsableArea(ScreenArea safeArea, float screenHeight, int notchHeight);

// On each layer's canvas: keeps the child "SafeArea" on the usable part of the screen, above the banner.
class SetCanvasBounds : public Component {
 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // What the phone says of its notch.
  static bool HasNotch();
  static int GetNotchHeight();

  Ref<Node> panel_;
};

// Lifts its node on a few small screens, where it would stand too low.
class ScreenResize : public Component {
 public:
  struct ScreenWithValue {
    Vec2 screenSize;
    float upValue;
  };

 protected:
  void OnStart() override;
};

}  // namespace lanefall::inline ui
