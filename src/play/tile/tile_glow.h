#pragma once

#include <vector>

#include "play/turning/change_mesh_image.h"

namespace lanefall::inline play {

// The soft light around a tile of any shape. It takes its colours from the tile's own sprite, so it suits
// every style and shares the tile's draw call.
class TileGlow : public ChangeMeshImage {
 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  // A point of the tile's edge, and the way out from it.
  struct EdgePoint {
    Vec2 position, outward;
  };

  void TraceOutline();
  void TraceCorner(Vec2 corner, Vec2 inward, float fromDegrees);

  std::vector<EdgePoint> outline_;
};

}  // namespace lanefall::inline play
