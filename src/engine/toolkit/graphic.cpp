/*
 * Keeps one mesh for a graphic and hands it to the draw list with a tint. SetColor and Tint must
 * agree on which part of the colour is baked into the mesh: that part marks the mesh dirty when it
 * changes, and the rest is multiplied in at drawing. Draw gets the mesh from CurrentMesh, which
 * rebuilds it, effects included, only when something it was built for has changed.
 */
#include "engine/toolkit/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

Rect BoundsOf(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  Rect bounds{mesh.vertices[0].position, mesh.vertices[0].position};
  for (const Vertex& vertex : mesh.vertices) {
    for (const Axis axis : {kHorizontal, kVertical}) {
      bounds.min[axis] = std::min(bounds.min[axis], vertex.position[axis]);
      bounds.max[axis] = std::max(bounds.max[axis], vertex.position[axis]);
    }
  }
  return bounds;
}

}  // namespace

void Graphic::SetColor(Color color) {
  const Color old = std::exchange(color_, color);
  const Tinting tinting = GetTinting();
  if (tinting == Tinting::None && old != color) SetMeshDirty();
  // Alpha is levelled out of the comparison, so going from opaque red to half-transparent red
  // keeps the mesh, while red to blue rebuilds it.
  if (tinting == Tinting::AlphaOnly && old.WithAlpha(1) != color.WithAlpha(1)) SetMeshDirty();
}

Color Graphic::Tint() const {
  const Tinting tinting = GetTinting();
  if (tinting == Tinting::Whole) return color_;
  return tinting == Tinting::AlphaOnly ? kWhite.WithAlpha(color_.a) : kWhite;
}

const Mesh& Graphic::CurrentMesh(float pixelsPerUnit) {
  const Rect rect = GetNode().LocalRect();
  if (!meshDirty_ && rect == builtFor_ && pixelsPerUnit == pixelsPerUnit_ && !MeshIsStale()) return mesh_;

  builtFor_ = rect;
  pixelsPerUnit_ = pixelsPerUnit;
  // Cleared before the build, so that a SetMeshDirty called during it still leads to another one.
  meshDirty_ = false;
  mesh_.Clear();
  BuildMesh(mesh_);
  for (const auto& component : GetNode().Components()) {
    if (component->GetRole() == MeshEffect::kRole && component->IsActiveAndEnabled()) {
      static_cast<MeshEffect&>(*component).ModifyMesh(mesh_, rect);
    }
  }
  // Measured after the effects, since they may move vertices outside the node's rectangle and Draw
  // culls by these bounds.
  meshBounds_ = BoundsOf(mesh_);
  return mesh_;
}

void Graphic::Draw(DrawList& list, const Affine& toWorld, float alpha, float pixelsPerUnit) {
  Color tint = Tint();
  tint.a *= alpha;
  // Leaves before CurrentMesh, so a graphic that is fully faded does not build its mesh.
  if (tint.a <= 0) return;
  const Mesh& mesh = CurrentMesh(pixelsPerUnit);
  if (toWorld.Bounds(meshBounds_).Overlaps(list.Clip())) list.Add(mesh, toWorld, tint, material_);
}

void Graphic::ReserveQuads(std::size_t count) {
  // A quad is four corners and two triangles, which makes six indices.
  mesh_.vertices.reserve(4 * count);
  mesh_.indices.reserve(6 * count);
}

void Graphic::Configure(Fields& fields) {
  fields.Read("color", color_);
  fields.Read("material", material_);
  fields.Read("touch", raycastTarget_);
}

void MeshEffect::SetMeshDirty() {
  if (Graphic* graphic = GetNode().GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace lanefall::inline engine
