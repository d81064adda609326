/*
 * Builds meshes by appending: new entries go to the ends of the vertex and index lists, so earlier
 * vertices keep their numbers.
 */
#include "engine/render/mesh.h"

namespace lanefall::inline engine {

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Taken before the insert, so it numbers corner a. With 4 vertices there already, the triangles
  // are 4 5 6 and 6 7 4, sharing the edge from a to c.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  AddQuad({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}, {rect.max, uv.max, color},
          {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}, {rect.min, uv.min, color});
}

}  // namespace lanefall::inline engine
