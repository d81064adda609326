#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

// The geometry of images. Each function adds to a mesh.
namespace lanefall::inline engine {

// Top left, top right, bottom right, bottom left. Each is limited to half the shorter side.
using CornerRadii = std::array<float, 4>;

// A rectangle with round corners, whose edges fade out over one pixel.
class RoundedShape {
 public:
  RoundedShape(const Rect& rect, const CornerRadii& radii, float pixelsPerUnit);

  void AddFill(Mesh& mesh, const Rect& uv) const;
  // Just inside the edge.
  void AddBorder(Mesh& mesh, float width, Color color) const;
  // Outside the edge, dying away.
  void AddGlow(Mesh& mesh, float width, Color color) const;

 private:
  // Adds the points of the outline moved outwards by `offset`, and answers the index of the first.
  std::uint32_t AddRing(Mesh& mesh, float offset, Color color) const;
  // Adds a ring and joins it to the one added before.
  void AddBand(Mesh& mesh, float offset, Color color) const;
  std::uint32_t RingSize() const { return 4 * (steps_ + 1); }

  Rect rect_;
  CornerRadii radii_;
  float halfPixel_;
  int steps_;
};

// The borders keep their size, unless the rectangle is too small for them: then all shrink alike.
void AddSliced(Mesh& mesh, const Rect& rect, const Sprite& sprite);
// From the bottom left corner.
void AddTiled(Mesh& mesh, const Rect& rect, const Sprite& sprite);

// Keeps the side of the line through `point` towards which `normal` points.
void CutMesh(Mesh& mesh, Vec2 point, Vec2 normal);
// Keeps a share of the full turn around `center`, from the top.
void CutSector(Mesh& mesh, Vec2 center, float share, bool clockwise);

}  // namespace lanefall::inline engine
