#include "play/turning/change_mesh_image.h"

#include "engine/scene/fields.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(ChangeMeshImage);

void ChangeMeshImage::Init(const TurningPath& path) {
  path_ = path;
  SetMeshDirty();
}

float ChangeMeshImage::BottomCap() const {
  return sprite_ ? std::min(0.5f, sprite_->border.bottom / path_.Size().y) : 0;
}

float ChangeMeshImage::TopCap() const {
  return sprite_ ? std::min(0.5f, sprite_->border.top / path_.Size().y) : 0;
}

Vec2 ChangeMeshImage::UvAt(float across, float height) const {
  if (!sprite_) return {across, height};
  const float bottom = BottomCap(), top = 1 - TopCap();
  const float innerBottom = sprite_->border.bottom / sprite_->size.y;
  const float innerTop = 1 - sprite_->border.top / sprite_->size.y;
  const float v = height < bottom ? innerBottom * InverseLerp(0, bottom, height)
                  : height > top  ? Lerp(innerTop, 1.0f, InverseLerp(top, 1, height))
                                  : Lerp(innerBottom, innerTop, InverseLerp(bottom, top, height));
  return sprite_->UvAt({across, v});
}

void ChangeMeshImage::BuildMesh(Mesh& mesh) {
  const std::span<const VertexPair> road = path_.RoadList();
  if (road.empty()) return;
  mesh.texture = sprite_ ? sprite_->texture : nullptr;

  const Vec2 corner = GetNode().LocalRect().min, size = path_.Size();
  const auto addRow = [&](const VertexPair& row) {
    const std::uint32_t left = mesh.AddVertex({corner + row.Left(size), UvAt(0, row.leftHeight), kWhite});
    mesh.AddVertex({corner + row.Right(size), UvAt(1, row.rightHeight), kWhite});
    if (left == 0) return;
    mesh.AddTriangle(left - 2, left - 1, left);
    mesh.AddTriangle(left, left - 1, left + 1);
  };

  // A cap gets a row of its own unless a turn reaches into it.
  const VertexPair &first = road[1], &last = road[road.size() - 2];
  addRow(road.front());
  if (BottomCap() < first.leftHeight) addRow(VertexPair::Level(BottomCap(), 0));
  for (const VertexPair& row : road.subspan(1, road.size() - 2)) addRow(row);
  if (1 - TopCap() > last.leftHeight) addRow(VertexPair::Level(1 - TopCap(), last.leftOffset));
  addRow(road.back());
}

}  // namespace lanefall::inline play
