#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// A burst of coins that fly into the result window's counter when its node starts. Fields: `targetPos`, the
// coin that is copied; `root`, the parent of the copies.
class GoldCreate : public Component {
 public:
  void ShowStarAction();
  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Node> targetPos_, root_;
  std::vector<Ref<Node>> coins_;
};

}  // namespace lanefall::inline screens
