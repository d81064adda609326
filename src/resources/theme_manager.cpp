/*
 * Fills three lists of themes from the template's elements and finds a theme in them by its
 * position.
 */
#include "resources/theme_manager.h"

#include "engine/scene/fields.h"
#include "resources/lasting_component.h"

namespace lanefall::inline resources {
namespace {

void ReadThemes(Fields& fields, std::string_view tag, std::vector<ThemeData>& list) {
  fields.Each(tag, [&](Fields& element) {
    ThemeData& theme = list.emplace_back();
    element.Read("index", theme.index);
    element.Read("gradient", theme.gradient);
  });
}

}  // namespace

LANEFALL_COMPONENT(ThemeManager);

ThemeManager* ThemeManager::Instance() { return LastingComponent<ThemeManager>("Theme/ThemeManager"); }

void ThemeManager::Configure(Fields& fields) {
  ReadThemes(fields, "theme", ThemeList);
  ReadThemes(fields, "top", TopList);
  ReadThemes(fields, "back", BackList);
}

// `style` counts places in the list from 0, in the template's order: 2 gives the third element,
// whatever its `index` says. The pointer holds until the list changes.
const ThemeData* ThemeManager::At(const std::vector<ThemeData>& list, int style) {
  return style >= 0 && style < std::ssize(list) ? &list[style] : nullptr;
}

}  // namespace lanefall::inline resources
