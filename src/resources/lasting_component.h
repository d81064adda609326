#pragma once

#include <string_view>

#include "engine/base/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lanefall::inline resources {

// The component T of a template that only holds data. It is built on first use and kept across scenes; null
// when there is no such template, or no T on its root.
template <class T>
T* LastingComponent(std::string_view templatePath) {
  auto& instance = Shared<Ref<T>>();
  auto& templates = Shared<TemplateLibrary>();
  if (!instance && templates.Has(templatePath)) {
    Node& node = Instantiate(templates.Load(templatePath), nullptr);
    node.KeepAcrossScenes();
    instance = node.GetComponent<T>();
  }
  return instance.Get();
}

}  // namespace lanefall::inline resources
