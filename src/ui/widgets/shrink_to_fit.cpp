/*
 * Scales a node to its parent's height, never above 1.
 */
#include "ui/widgets/shrink_to_fit.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(ShrinkToFit);

void ShrinkToFit::LateUpdate() {
  Node& node = GetNode();
  // A height of 0 would divide by zero; 200 in 100 gives 0.5.
  if (node.Size().y > 0) node.SetScale(std::clamp(node.Parent()->Size().y / node.Size().y, 0.0f, 1.0f));
}

}  // namespace lanefall::inline ui
