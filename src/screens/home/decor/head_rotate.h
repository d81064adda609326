#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// Turns the node `headImage` like a record while the song named `targetSong` is being previewed. Given the
// picture's corner `radius`, it rounds the picture into a disc while it turns, and gives the corners back.
class HeadRotate : public Component {
 public:
  void Init(std::string songName) { targetSong_ = std::move(songName); }

  void Configure(Fields& fields) override;

 private:
  void LateUpdate() override;

  std::string targetSong_;
  Ref<Node> headImage_;
  std::optional<float> radius_;
  bool turning_ = false;
};

}  // namespace lanefall::inline screens
