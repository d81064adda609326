/*
 * Keeps a material's values in a map from name to variant, so that one class serves whatever
 * properties a shader names. The typed getters go through ValueOr and the setters through Set,
 * which replaces the value and its type together. Keywords are kept apart, as a set of names.
 */
#include "engine/render/material.h"

#include "engine/base/registry.h"

namespace lanefall::inline engine {

MaterialPtr Material::Create(std::string_view shaderName) {
  auto material = std::make_shared<Material>();
  // A shader that cannot be loaded comes back null, which is also how the plain one is kept.
  if (shaderName != kPlainShader) material->shader_ = Shared<MaterialLibrary>().LoadShader(shaderName);
  return material;
}

bool Material::HasProperty(std::string_view name) const {
  return name == kColor || name == kMainTexture || properties_.contains(name);
}

template <class T>
T Material::ValueOr(std::string_view name, T fallback) const {
  const auto found = properties_.find(name);
  // A value of another type counts as not set: a float read by GetColor gives white.
  const T* value = found == properties_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name) const { return ValueOr(name, 0.0f); }
Color Material::GetColor(std::string_view name) const { return ValueOr(name, kWhite); }
Rect Material::GetRect(std::string_view name) const { return ValueOr(name, Rect{}); }
TexturePtr Material::GetTexture(std::string_view name) const { return ValueOr(name, TexturePtr{}); }

void Material::Set(std::string_view name, Value value) {
  // Looking first saves building a std::string key for a name that is already there.
  if (const auto found = properties_.find(name); found != properties_.end()) {
    found->second = std::move(value);
  } else {
    properties_.emplace(name, std::move(value));
  }
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  const auto found = keywords_.find(keyword);
  if (on && found == keywords_.end()) keywords_.emplace(keyword);
  if (!on && found != keywords_.end()) keywords_.erase(found);
}

}  // namespace lanefall::inline engine
