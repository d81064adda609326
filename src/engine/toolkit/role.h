#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {

// What a component is to the passes that lay out, draw and hit-test the tree. Each role has one base class.
enum class Role : std::uint8_t {
  None,
  Canvas,
  CanvasScaler,
  CanvasGroup,
  Graphic,
  MeshEffect,
  Mask,
  RectMask,
  Control,
  TouchArea,
  LayoutGroup,
  LayoutElement,
  SizeFitter,
};

// The node's first enabled component of T's role.
template <class T>
T* FindByRole(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->GetRole() == T::kRole && component->Enabled() && component->IsAlive()) {
      return static_cast<T*>(component.get());
    }
  }
  return nullptr;
}

}  // namespace lanefall::inline engine
