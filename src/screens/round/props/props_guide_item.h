#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline core {
struct PropData;
}

namespace lanefall::inline screens {

// The bubble that points at a newly unlocked prop's card, until that prop is picked or bought. Its fields
// have an entry for each card: `posList`, the pointer's x, and `lockList`, the halo around the card.
class PropsGuideItem : public Component {
 public:
  // Counts as having shown the prop's guide.
  void Init(int propId);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnPropChanged(const PropData* prop);

  int propId_ = 0;
  std::vector<float> posList_;
  std::vector<Ref<Node>> lockList_;
};

}  // namespace lanefall::inline screens
