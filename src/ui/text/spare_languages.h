#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/text/fonts.h"
#include "ui/item/ui_scroll_view.h"

// A simpler way to localize than `LanguageManager`, which no screen uses at present.
namespace lanefall::inline ui {

// The fonts of one language, by style.
struct FontGroup {
  std::string Language;
  std::vector<Font> Fonts;
};

// Fonts by language and style, from the template "Font/FontManager":
//
//   <FontManager defaultFont="regular"> <group language="Russian" fonts="plain plainBold"/> </FontManager>
class FontManager : public Component {
 public:
  static constexpr int kStyles = 4;

  // Null while the game has no such template.
  static FontManager* Instance();

  // A style beyond the last takes the last. Where the language has no font for it, the default one.
  Font GetFont(std::string_view language, int style) const;

  void Configure(Fields& fields) override;

 private:
  Font defaultFont_ = Font::Regular;
  // In the template's order; the first group of a language is its own.
  std::vector<FontGroup> fontGroups_;
};

// A row of a list of languages. Its data is a std::string such as "French_Français".
class UILanguageItem : public UIScrollViewItem {
 public:
  std::string PrefabName() const override { return "UILanguageItem"; }

 protected:
  void OnUpdate() override;
};

// The texts of the built-in table "Translator/Languages", whose first column holds the keys and whose first
// line names the languages.
class LanguagesManager : public Singleton<LanguagesManager> {
 public:
  void SetLanguage(std::string_view language);
  // The key's text, or else the key with blanks for its underscores.
  std::string Name(std::string_view key) const;

  Event<> OnLanguageChanged;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace lanefall::inline ui
