#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/toolkit/axis.h"
#include "engine/toolkit/role.h"

namespace lanefall::inline engine {

class DrawList;
struct PointerEvent;

// Anything that is drawn. Its mesh is kept, and built again only when its rectangle changes or it says so:
// moving, scaling, tinting and fading cost nothing.
class Graphic : public Component {
 public:
  static constexpr Role kRole = Role::Graphic;
  Graphic() { SetRole(kRole); }

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // Null for the plain one.
  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  // Whether touches land on it, however transparent it is. Only images start out so.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Narrows the hit area. It is only asked about points of the screen that lie inside the node's rectangle,
  // for the finger that is there, or with none when nothing touches the point and it is only looked at.
  virtual bool HitTest(Vec2 /*screenPoint*/, const PointerEvent* /*finger*/) { return true; }

  // The size that it asks of a layout.
  virtual float PreferredSize(Axis) { return 0; }

  // Has the mesh built again before it is next drawn.
  void SetMeshDirty() { meshDirty_ = true; }
  // The mesh with its effects, up to date, for a canvas of this scale.
  const Mesh& CurrentMesh(float pixelsPerUnit);
  // `alpha` is that of the groups above it.
  virtual void Draw(DrawList& list, const Affine& toWorld, float alpha, float pixelsPerUnit);

  // Reads `color`, `material` and `touch`.
  void Configure(Fields& fields) override;

 protected:
  // Fills an empty mesh, texture included, in the node's own space. The tint is multiplied in later.
  virtual void BuildMesh(Mesh& mesh) = 0;
  // For a mesh that depends on something that cannot call `SetMeshDirty`.
  virtual bool MeshIsStale() const { return false; }
  // The part of `color` that multiplies the whole mesh. The mesh holds the rest, and is rebuilt when that
  // changes.
  enum class Tinting { Whole, AlphaOnly, None };
  virtual Tinting GetTinting() const { return Tinting::Whole; }
  // Of the canvas that the mesh is being built for.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  // Makes room in the mesh ahead of its first use.
  void ReserveQuads(std::size_t count);

  // Sets something that the mesh depends on.
  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    SetMeshDirty();
  }

 private:
  Color Tint() const;

  Color color_ = kWhite;
  MaterialPtr material_;
  bool raycastTarget_ = false;

  Mesh mesh_;
  Rect meshBounds_, builtFor_;
  float pixelsPerUnit_ = 1;
  bool meshDirty_ = true;
};

// Changes the vertices of its node's graphic each time that is built.
class MeshEffect : public Component {
 public:
  static constexpr Role kRole = Role::MeshEffect;
  MeshEffect() { SetRole(kRole); }

  // `rect` is the node's own. A text has four vertices a letter: top left, top right, bottom right, bottom
  // left.
  virtual void ModifyMesh(Mesh& mesh, const Rect& rect) = 0;

 protected:
  void SetMeshDirty();
  void OnEnable() override { SetMeshDirty(); }
  void OnDisable() override { SetMeshDirty(); }
};

}  // namespace lanefall::inline engine
