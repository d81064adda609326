#pragma once

#include <vector>

#include "core/round/game_stage.h"
#include "engine/scene/node.h"

namespace lanefall::inline core {

// Hides heavy effects on devices at or below a performance level.
//
//   <PreformanceUtil objects="Rays Sparks" targetLevel="low"/>
class PreformanceUtil : public Component {
 public:
  void Configure(Fields& fields) override;

  std::vector<Ref<Node>> objects;
  PerformanceLevel targetLevel = PerformanceLevel::Low;

 protected:
  void OnEnable() override;
};

}  // namespace lanefall::inline core
