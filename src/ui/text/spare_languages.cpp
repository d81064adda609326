/*
 * Holds three pieces of a table-driven localization: fonts by language, a list row for a language,
 * and the texts of one language. The row takes its font from FontManager but compares itself with
 * the language of LanguageManager. LanguagesManager fills its map in SetLanguage, and Name reads
 * from it.
 */
#include "ui/text/spare_languages.h"

#include <algorithm>

#include "core/language/language_manager.h"
#include "core/tables/table_parser.h"
#include "core/util/strings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/toggle.h"
#include "resources/lasting_component.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(FontManager);

FontManager* FontManager::Instance() { return LastingComponent<FontManager>("Font/FontManager"); }

void FontManager::Configure(Fields& fields) {
  fields.Read("defaultFont", defaultFont_);
  fields.Each("group", [this](Fields& fields) {
    FontGroup& group = fontGroups_.emplace_back();
    fields.Read("language", group.Language);
    fields.Read("fonts", group.Fonts);
  });
}

Font FontManager::GetFont(std::string_view language, int style) const {
  const auto group = std::ranges::find(fontGroups_, language, &FontGroup::Language);
  // Clamping comes before the check against the group's own fonts: style 7 becomes 3, and a group
  // with two fonts then still gives the default.
  style = std::clamp(style, 0, kStyles - 1);
  return group != fontGroups_.end() && style < std::ssize(group->Fonts) ? group->Fonts[style] : defaultFont_;
}

void UILanguageItem::OnUpdate() {
  // The data must be exactly a std::string, or the cast throws. "French_Français" splits into the
  // language, in front, and the name to show, at the back.
  const std::vector<std::string> names = Strings::Split(std::any_cast<std::string>(Data()), '_');
  if (names.empty()) return;
  Text& label = self->Get<Text>("NameText");
  label.SetText(names.back());
  if (const FontManager* fonts = FontManager::Instance()) label.SetFont(fonts->GetFont(names.front(), 0));
  self->Get<Toggle>("Toggle").SetIsOn(names.front() == LanguageManager::UsedLanguage());
}

void LanguagesManager::SetLanguage(std::string_view language) {
  const auto columns = TableParser::ParseTable("Translator/Languages");
  // Cleared even if no column matches, so an unknown language leaves no texts and Name falls back
  // on the keys.
  texts_.clear();
  for (const std::vector<std::string>& column : columns) {
    if (column.front() != language) continue;
    for (std::size_t line = 1; line < column.size(); ++line) texts_[columns.front()[line]] = column[line];
  }
  // Raised after the map is filled, so listeners already read the new texts.
  OnLanguageChanged();
}

std::string LanguagesManager::Name(std::string_view key) const {
  const auto text = texts_.find(key);
  // An empty cell counts as missing, so "play_now" is then shown as "play now".
  if (text != texts_.end() && !text->second.empty()) return text->second;
  return Strings::ReplaceAll(std::string(key), "_", " ");
}

}  // namespace lanefall::inline ui
