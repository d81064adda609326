#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Camera;
class Image;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

// Lets a weak device draw the scene at a fraction of the screen's resolution: the main camera draws into a
// smaller picture, which the image `quad` shows.
class RTCamera : public Component {
 public:
  // The latest to have started, if it is still there.
  static RTCamera* Instance();
  static float GetRate();

  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<Image> quad_;
  Ref<Camera> camera_;
};

}  // namespace lanefall::inline play
