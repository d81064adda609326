#pragma once

// Shorthands for changing one coordinate of a node or one channel of a graphic.

#include <cmath>
#include <span>

#include "engine/toolkit/graphic.h"

namespace lanefall::inline ui {

enum class Space { Self, World };

namespace TransformExtensions {

inline Vec2 GetPosition(const Node& node) { return node.WorldPosition(); }
inline float GetPosX(const Node& node) { return node.WorldPosition().x; }
inline float GetPosY(const Node& node) { return node.WorldPosition().y; }
inline float GetLocalPosX(const Node& node) { return node.LocalPosition().x; }
inline float GetLocalPosY(const Node& node) { return node.LocalPosition().y; }
inline Vec2 GetScale(const Node& node) { return node.Scale(); }
inline float GetScaleX(const Node& node) { return node.Scale().x; }
inline float GetScaleY(const Node& node) { return node.Scale().y; }

inline void SetPosition(Node& node, Vec2 position, Space space) {
  space == Space::Self ? node.SetLocalPosition(position) : node.SetWorldPosition(position);
}
inline void SetX(Node& node, float x) { node.SetWorldPosition({x, node.WorldPosition().y}); }
inline void SetY(Node& node, float y) { node.SetWorldPosition({node.WorldPosition().x, y}); }
inline void SetLocalX(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }
inline void SetLocalY(Node& node, float y) { node.SetLocalPosition({node.LocalPosition().x, y}); }
inline void SetScale(Node& node, float scale) { node.SetScale(scale); }
inline void SetScale(Node& node, float x, float y) { node.SetScale({x, y}); }
inline void SetScaleX(Node& node, float x) { node.SetScale({x, node.Scale().y}); }
inline void SetScaleY(Node& node, float y) { node.SetScale({node.Scale().x, y}); }

// The world rotation in degrees, from 0 up to 360.
inline float GetRotation(const Node& node) {
  float degrees = 0;
  for (const Node* at = &node; at; at = at->Parent()) degrees += at->Rotation();
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

// In degrees, from -180 to 180.
inline float GetRotation2D(const Node& node, Space space) {
  const float inherited = space == Space::World && node.Parent() ? GetRotation2D(*node.Parent(), space) : 0;
  return std::remainder(node.Rotation() + inherited, 360.0f);
}
// A node without a parent turns alike in both spaces.
inline void SetRotation2D(Node& node, float degrees, Space space) {
  const Node* parent = node.Parent();
  node.SetRotation(degrees - (space == Space::World && parent ? GetRotation2D(*parent, space) : 0));
}

}  // namespace TransformExtensions

namespace GraphicExtensions {

inline void SetChannel(Graphic& graphic, float Color::*channel, float value) {
  Color color = graphic.GetColor();
  color.*channel = value;
  graphic.SetColor(color);
}
inline void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
inline void SetRed(Graphic& graphic, float red) { SetChannel(graphic, &Color::r, red); }
inline void SetGreen(Graphic& graphic, float green) { SetChannel(graphic, &Color::g, green); }
inline void SetBlue(Graphic& graphic, float blue) { SetChannel(graphic, &Color::b, blue); }

// The materials that the graphic shares with others: none without a graphic or a material. A graphic of this
// engine draws with one. The scene's colours go through this every frame of a change, so it allocates
// nothing.
inline std::span<const MaterialPtr> GetMaterials(const Graphic* graphic) {
  if (!graphic || !graphic->GetMaterial()) return {};
  return {&graphic->GetMaterial(), 1};
}

}  // namespace GraphicExtensions
}  // namespace lanefall::inline ui
