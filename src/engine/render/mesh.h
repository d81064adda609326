#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace lanefall::inline engine {

struct Vertex {
  Vec2 position{};
  Vec2 uv{};
  Color color;
};

// Triangles in their owner's space. Keep one and refill it: `Clear` holds on to the memory.
struct Mesh {
  std::vector<Vertex> vertices;
  // Three to a triangle, wound either way.
  std::vector<std::uint32_t> indices;
  // With none, the triangles show their vertex colours.
  TexturePtr texture;
  // Has the origin drawn on a whole pixel, which keeps text sharp.
  bool snapToPixels = false;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }

  // Answers the new vertex's index.
  std::uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Four corners in order around the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // Adds the corners top left, top right, bottom right, bottom left.
  void AddQuad(const Rect& rect, const Rect& uv, Color color = kWhite);
};

}  // namespace lanefall::inline engine
