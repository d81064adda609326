#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {

// Draws a sprite along a hold's path, from the bottom left corner of its node. The sprite's top and bottom
// borders keep their height, so the strip has the sprite's ends.
//
// Without a sprite, u runs from 0 to 1 across the strip and v along it, for a material's shader.
class ChangeMeshImage : public Graphic {
 public:
  void Init(const TurningPath& path);

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }

  // A sprite's borders as they fit into a rectangle of `size`: where two opposite ones are longer together
  // than the side between them, both shrink in proportion.
  static SpriteBorder GetAdjustedBorders(SpriteBorder border, Vec2 size);

 protected:
  void BuildMesh(Mesh& mesh) override { GenerateMeshNew(mesh); }

  // The strip: a row at the inner edge of each of the sprite's top and bottom borders and one for each
  // cross-section of `Rows`, between the top corners and the bottom ones, and a quad between every two
  // neighbouring rows. Its top follows the highest turn.
  void GenerateMeshNew(Mesh& mesh);
  // The cross-sections between the ends, from the bottom up.
  virtual std::span<const VertexPair> Rows() const { return path_.WaitAddVertexList(); }
  // Fills `v2List_` with the positions, in fractions of the node, and `uvsList_` with their texture
  // coordinates, in the order top left, top right, the left and right of each row of `addVertexList_` (which
  // runs from the top down), bottom left, bottom right.
  virtual void WriteVerticesUvs();
  // Adds rows to the mesh.
  void SetNewVertex(std::span<const VertexPair> pairs);
  // Makes room for a mesh of this many rows between its ends.
  void ReserveRows(std::size_t rows);

  // Where a point of the strip lies in the texture; `across` and `height` are fractions of the strip.
  Vec2 UvAt(float across, float height) const;
  const TurningPath& Path() const { return path_; }
  // The heights of the sprite's borders on the strip, as fractions of it.
  float BottomCap() const;
  float TopCap() const;

  std::vector<VertexPair> addVertexList_;
  std::vector<Vec2> v2List_, uvsList_;
  // Rows between the top and the bottom corners.
  int addCount_ = 0;
  // The sprite's rectangle, in fractions of the node.
  static constexpr float startx = 0, endx = 1, starty = 0, width = 1, height = 1;
  static constexpr std::array<std::uint32_t, 6> tempTrianglesList{0, 1, 2, 2, 1, 3};

 private:
  TurningPath path_;
  SpritePtr sprite_;
};

}  // namespace lanefall::inline play
