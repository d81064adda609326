/*
 * Collects the canvases in a node's branch and writes the same culling layer into each.
 */
#include "analysis/playback/display_layers.h"

#include "engine/toolkit/canvas.h"

namespace lanefall::inline analysis {

void ChangeChildrenLayer(Node& node, int layer) {
  for (Canvas* canvas : node.GetComponentsInChildren<Canvas>()) canvas->cullingLayer = layer;
}

}  // namespace lanefall::inline analysis
