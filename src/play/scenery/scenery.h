#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline play {

// Ties a play scene's decoration to the round. The scene stays loaded until the next song, so its node `root`
// is shown only while the play field is; and each cue moves the scene on to the colours of the new style.
// It stands beside the scene's `ColorController`.
class Scenery : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void OnBgChaned();

  Ref<Node> root_;
};

}  // namespace lanefall::inline play
