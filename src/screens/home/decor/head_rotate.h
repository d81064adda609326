#pragma once

#include <string>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// Turns the node `headImage` like a record while the song named `targetSong` is being previewed.
class HeadRotate : public Component {
 public:
  void Init(std::string songName) { targetSong_ = std::move(songName); }

  void Configure(Fields& fields) override;

 private:
  void LateUpdate() override;

  std::string targetSong_;
  Ref<Node> headImage_;
};

}  // namespace lanefall::inline screens
