#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lanefall::inline play {

// Plays a pattern of short buzzes: one after each number of frames in `countList`.
class VibrationBehaviour : public Component {
 public:
  std::vector<int> countList;

  void Configure(Fields& fields) override;

 protected:
  void LateUpdate() override;
};

}  // namespace lanefall::inline play
