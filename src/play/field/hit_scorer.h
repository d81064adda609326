#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lanefall::inline play {

class PathItem;

// Turns the touches that tiles accept into points and combo. A touch is perfect when the finger came down
// near the touch line; where the tile was does not matter.
class HitScorer : public Component {
 protected:
  void OnCreate() override;

 private:
  // Both take the pixel at which the press began.
  void OnItemClick(PathItem& tile, Vec2 press);
  void ShowResultUI(Vec2 press);
};

}  // namespace lanefall::inline play
