#pragma once

#include <string>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// The debug panel's list of song tables. A tap loads one in place of the market's own, until the game stops.
class DebugDoorPopPage : public Component {
 protected:
  void OnCreate() override;

 private:
  void OnBtnClick(const std::string& table);
  void MarkChoice();

  Ref<Node> createTrans_;
};

}  // namespace lanefall::inline screens
