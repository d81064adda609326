/*
 * Multiplies a gradient into the vertex colours of a mesh, leaving positions alone. Each effect's
 * `ModifyMesh` hands `Tint` a function from a place in the unit square to a colour, and `Tint`
 * finds that place for each vertex, either from the rectangle or from the corner of a letter's
 * quad. The text variants differ only in setting `perLetter_`.
 */
#include "ui/effects/gradients.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {
namespace {

// Multiplies each vertex by the colour of its place in the unit square.
template <class ColorAt>
void Tint(Mesh& mesh, const Rect& rect, bool perLetter, ColorAt colorAt) {
  // An empty rectangle would make the division by its size below meaningless. Letters never use
  // the rectangle, so they are tinted regardless.
  if (!perLetter && rect.Empty()) return;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    // Per letter, the mesh must hold four vertices a letter in the order of `VerticePositions`:
    // vertex 6 is 6 % 4 = 2, the bottom right corner (1, 0).
    const Color c = vertex.color * colorAt(perLetter ? UIGradientUtils::VerticePositions[i % 4]
                                                     : (vertex.position - rect.min) / rect.Size());
    vertex.color = {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
  }
}

}  // namespace

Vec2 UIGradientUtils::CompensateAspectRatio(const Rect& rect, Vec2 direction) {
  // In a rectangle of 200 by 100, (0.6, 0.8) becomes (0.3, 0.8) and, made unit length, about
  // (0.35, 0.94).
  direction.x *= rect.Height() / rect.Width();
  const float length = Length(direction);
  return length > 1e-5f ? direction / length : Vec2(0);
}

Affine UIGradientUtils::LocalPositionMatrix(const Rect& rect, Vec2 direction) {
  const Vec2 size = rect.Size();
  const Vec2 centre = rect.min / size + Vec2(0.5f);
  // Across: 0.5 + d.x u - d.y v; along: 0.5 + d.y u + d.x v, with u and v measured from the centre in sides.
  return {{direction.x / size.x, direction.y / size.x},
          {-direction.y / size.y, direction.x / size.y},
          {0.5f - direction.x * centre.x + direction.y * centre.y,
           0.5f - direction.y * centre.x - direction.x * centre.y}};
}

Color UIGradientUtils::Bilerp(Color bottomLeft, Color bottomRight, Color topLeft, Color topRight,
                              Vec2 place) {
  return Lerp(Lerp(bottomLeft, bottomRight, place.x), Lerp(topLeft, topRight, place.x), place.y);
}

LANEFALL_COMPONENT(UIGradient3);
LANEFALL_COMPONENT(UITextGradient);
LANEFALL_COMPONENT(UICornersGradient);
LANEFALL_COMPONENT(UITextCornersGradient);

void UIGradient3::Configure(Fields& fields) {
  fields.Read("color1", color1_);
  fields.Read("color2", color2_);
  fields.Read("angle", angle_);
  // Letters are placed by quad corner, so the rectangle's ratio has no bearing on them and the
  // flag keeps its default of true.
  if (!perLetter_) fields.Read("ignoreRatio", ignoreRatio_);
}

void UIGradient3::SetColors(Color color1, Color color2) {
  color1_ = color1;
  color2_ = color2;
  SetMeshDirty();
}

void UIGradient3::ModifyMesh(Mesh& mesh, const Rect& rect) {
  Vec2 direction(std::cos(Radians(angle_)), std::sin(Radians(angle_)));
  if (!ignoreRatio_) direction = UIGradientUtils::CompensateAspectRatio(rect, direction);
  // The places that `Tint` gives are already in the unit square.
  const Affine along = UIGradientUtils::LocalPositionMatrix({{0, 0}, {1, 1}}, direction);
  // The clamp matters for slanted gradients: at 45 degrees the top right corner comes to 0.5 +
  // 0.707 × 0.5 × 2, about 1.21, and is held at 1, which is pure `color1`.
  Tint(mesh, rect, perLetter_,
       [&](Vec2 place) { return Lerp(color2_, color1_, Clamp01((along * place).y)); });
}

void UICornersGradient::Configure(Fields& fields) {
  fields.Read("topLeft", topLeft_);
  fields.Read("topRight", topRight_);
  fields.Read("bottomRight", bottomRight_);
  fields.Read("bottomLeft", bottomLeft_);
}

void UICornersGradient::ModifyMesh(Mesh& mesh, const Rect& rect) {
  Tint(mesh, rect, perLetter_, [this](Vec2 place) {
    return UIGradientUtils::Bilerp(bottomLeft_, bottomRight_, topLeft_, topRight_, place);
  });
}

}  // namespace lanefall::inline ui
