#pragma once

#include <array>
#include <vector>

#include "play/turning/change_mesh_image.h"

namespace lanefall::inline play {

// The line along the middle of a hold, as wide as its node and as high as the tile. The sprite's top and
// bottom borders are its ends, and each stretch between two bends shows the sprite's middle once, upward and
// downward by turns.
class LineUIForChangeImage : public ChangeMeshImage {
 public:
  void Init(const TurningPath& path);

 protected:
  void BuildMesh(Mesh& mesh) override;
  std::span<const VertexPair> Rows() const override { return waitAddVertexList_; }
  void WriteVerticesUvs() override;

 private:
  // The texture's corners on the sprite's left and right edges: inner bottom, inner top, then the top end
  // (outer, inner top), the bottom end (inner bottom, outer).
  void FillJiuGongUv();

  std::vector<VertexPair> waitAddVertexList_;
  std::array<Vec2, 12> jiuGongUv_{};
};

}  // namespace lanefall::inline play
