#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline play {

// Hides its `objects` on a weak device, and for as long as the player has visual effects switched off.
//
//   <HeavyEffects objects="Sparks Motifs"/>
class HeavyEffects : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  std::vector<Ref<Node>> objects_;
};

}  // namespace lanefall::inline play
