#include "resources/theme_manager.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace lanefall::inline resources {
namespace {

constexpr auto kTemplate = "Theme/ThemeManager";

void ReadThemes(Fields& fields, std::string_view tag, std::vector<ThemeData>& list) {
  fields.Each(tag, [&](Fields& element) {
    ThemeData& theme = list.emplace_back();
    element.Read("name", theme.name);
    element.Read("color", theme.color);
  });
}

}  // namespace

LANEFALL_COMPONENT(ThemeManager);

ThemeManager* ThemeManager::Instance() {
  auto& instance = Shared<Ref<ThemeManager>>();
  auto& templates = Shared<TemplateLibrary>();
  if (!instance && templates.Has(kTemplate)) {
    Node& node = Instantiate(templates.Load(kTemplate), nullptr);
    node.KeepAcrossScenes();
    instance = node.GetComponent<ThemeManager>();
  }
  return instance.Get();
}

void ThemeManager::Configure(Fields& fields) {
  ReadThemes(fields, "theme", themes_);
  ReadThemes(fields, "top", tops_);
  ReadThemes(fields, "back", backs_);
}

const ThemeData* ThemeManager::At(const std::vector<ThemeData>& list, int style) {
  return style >= 0 && style < std::ssize(list) ? &list[style] : nullptr;
}

}  // namespace lanefall::inline resources
