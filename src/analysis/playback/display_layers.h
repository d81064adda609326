#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline analysis {

// Puts a branch, its inactive parts too, in one display layer: each canvas in it is then seen only through
// cameras that see that layer, numbered 0 to 31.
void ChangeChildrenLayer(Node& node, int layer);

}  // namespace lanefall::inline analysis
