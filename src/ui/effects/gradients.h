#pragma once

// Effects that multiply a gradient into the graphic of their node.

#include "engine/toolkit/graphic.h"

namespace lanefall::inline ui {

// The geometry that the gradients share.
namespace UIGradientUtils {

// The corners of a letter's quad in the unit square, by vertex index mod 4.
inline constexpr Vec2 VerticePositions[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// The direction `direction` in a rectangle taken as a square, made unit length; (0, 0) if it vanishes.
Vec2 CompensateAspectRatio(const Rect& rect, Vec2 direction);
// Takes a local position in `rect` to where it stands along a gradient of unit `direction` (y: 0.5 at the
// centre, 0 and 1 half a rectangle's side away, and beyond those outside it) and across it (x, the same scale
// turned a quarter).
Affine LocalPositionMatrix(const Rect& rect, Vec2 direction);
// The colour at `place` in the unit square between four corner colours.
Color Bilerp(Color bottomLeft, Color bottomRight, Color topLeft, Color topRight, Vec2 place);

}  // namespace UIGradientUtils

// From `color2` to `color1`: upwards at `angle` 0, and to the right at 90. With `ignoreRatio` false, the
// angle is that on the screen rather than in the rectangle taken as a square.
class UIGradient3 : public MeshEffect {
 public:
  void SetColors(Color color1, Color color2);

  void Configure(Fields& fields) override;
  void ModifyMesh(Mesh& mesh, const Rect& rect) override;

 protected:
  bool perLetter_ = false;

 private:
  Color color1_, color2_;
  float angle_ = 0;
  bool ignoreRatio_ = true;
};

// Blends `topLeft`, `topRight`, `bottomRight` and `bottomLeft`.
class UICornersGradient : public MeshEffect {
 public:
  void Configure(Fields& fields) override;
  void ModifyMesh(Mesh& mesh, const Rect& rect) override;

 protected:
  bool perLetter_ = false;

 private:
  Color topLeft_, topRight_, bottomRight_, bottomLeft_;
};

// The same two, with the whole gradient on every letter of a text.

class UITextGradient : public UIGradient3 {
 public:
  UITextGradient() { perLetter_ = true; }
};

class UITextCornersGradient : public UICornersGradient {
 public:
  UITextCornersGradient() { perLetter_ = true; }
};

}  // namespace lanefall::inline ui
