#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline core {

// Shows the smoothed frame time and frame rate over everything else, at the top left of the screen.
class FPSUtil : public Component {
 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Ref<Text> label_;
  float frameTime_ = 0;
};

}  // namespace lanefall::inline core
