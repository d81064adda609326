/*
 * Turns material XML and shader files into shared objects, by name. Load looks in its cache, then
 * has ReadMaterial parse the file; that creates the material, which asks LoadShader for its
 * shader, and fills in blend, keywords and properties. The helpers throw std::runtime_error on bad
 * content, and Load turns this into a reported problem and a null material.
 */
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/storage/files.h"

namespace lanefall::inline engine {
namespace {

template <class T>
T ValueOf(pugi::xml_node property) {
  const std::string_view text = property.attribute("value").value();
  T value{};
  if (!ParseField(text, value)) throw std::runtime_error(fmt::format("bad {} \"{}\"", property.name(), text));
  return value;
}

void ReadProperty(pugi::xml_node property, Material& material) {
  const std::string_view kind = property.name();
  const std::string_view name = property.attribute("name").value();
  if (kind == "float") {
    material.SetFloat(name, ValueOf<float>(property));
  } else if (kind == "color") {
    material.SetColor(name, ValueOf<Color>(property));
  } else if (kind == "texture") {
    material.SetTexture(name, ValueOf<TexturePtr>(property));
  } else {
    // One bad entry fails the whole material, since the error is caught only in Load.
    throw std::runtime_error(fmt::format("unknown property <{}>", kind));
  }
}

BlendMode BlendNamed(std::string_view name) {
  if (name == "normal") return BlendMode::Normal;
  if (name == "additive") return BlendMode::Additive;
  throw std::runtime_error(fmt::format("unknown blend \"{}\"", name));
}

MaterialPtr ReadMaterial(const std::filesystem::path& file) {
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result) {
    throw std::runtime_error(result.description());
  }
  const pugi::xml_node root = document.child("Material");
  if (!root) throw std::runtime_error("no <Material> element");

  const pugi::xml_attribute shader = root.attribute("shader");
  // An absent attribute means the plain shader, while an empty one is looked up as a name.
  MaterialPtr material = shader ? Material::Create(shader.value()) : Material::Create();
  material->blend = BlendNamed(root.attribute("blend").as_string("normal"));
  for (const std::string_view keyword : SplitWords(root.attribute("keywords").value())) {
    material->SetKeyword(keyword, true);
  }
  for (const pugi::xml_node property : root.children()) ReadProperty(property, *material);
  return material;
}

}  // namespace

void MaterialLibrary::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // From here on names mean files in the new folder. Objects handed out earlier live on with their
  // holders, but a later Load reads a new one.
  materials_.clear();
  shaders_.clear();
}

MaterialPtr MaterialLibrary::Load(std::string_view name) {
  if (const auto found = materials_.find(name); found != materials_.end()) return found->second;

  const std::string file = fmt::format("materials/{}.xml", name);
  MaterialPtr material;
  try {
    material = ReadMaterial(folder_ / file);
  } catch (const std::runtime_error& error) {
    ReportProblem("unreadable material", fmt::format("{}: {}", file, error.what()));
  }
  // A failure is kept as null too, so a broken file is read and reported once, not at every call.
  return materials_[std::string(name)] = material;
}

std::shared_ptr<const Shader> MaterialLibrary::LoadShader(std::string_view name) {
  if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;

  std::shared_ptr<const Shader> shader;
  if (const auto source = ReadFile(folder_ / fmt::format("shaders/{}.frag", name))) {
    shader = std::make_shared<Shader>(Shader{std::string(name), *source});
  } else {
    ReportProblem("missing shader", name);
  }
  // Null is remembered here as well, until SetFolder empties the cache.
  return shaders_[std::string(name)] = shader;
}

bool ParseField(std::string_view text, MaterialPtr& value) {
  // On failure `value` is left null, whatever it held before.
  value = Shared<MaterialLibrary>().Load(text);
  return value != nullptr;
}

}  // namespace lanefall::inline engine
