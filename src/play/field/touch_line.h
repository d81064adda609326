#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

// The line on which tiles are to be hit. It flashes at every touch that a tile accepts.
class TouchLine : public Component {
 public:
  // For a player who has let it follow their fingers: goes as near to `y` as it may.
  void Follow(float y);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void MoveTo(float y);
  void Flash();

  Ref<Node> root_, line_, sparks_;
  Ref<Image> flash_;
  Tween flashing_;
};

}  // namespace lanefall::inline play
