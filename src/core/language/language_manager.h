#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/languages.h"
#include "engine/base/event.h"

namespace lanefall::inline engine {
enum class Font;
}

namespace lanefall::inline core {

// The game's texts in the player's language. It starts, on first use after the configuration is loaded, in
// the stored language or else the system's. A text that the language lacks is given in English, and a key
// that has no text at all is given as it is and reported as a problem.
class LanguageManager {
 public:
  enum class TextFormatting { None = 0, ForceLowerCase = 1, ForceUpperCase = 2, ForceTileCase = 3 };
  using Dictionary = std::map<std::string, std::string, std::less<>>;
  // What a font's check of the letters of a language is remembered by.
  struct FontLanguagePair {
    Font font;
    std::string language;
    auto operator<=>(const FontLanguagePair&) const = default;
  };

  // The key's text, ready for display; empty until the configuration is loaded. Do not validate it again: to
  // fill in a placeholder, use `GetString` and validate the result.
  static std::string GetValidatedString(std::string_view key);
  // The key's text, ready for display, while the configuration could not be loaded: in the player's language,
  // or else in English, as far as the language table can be read. The language is not settled by it. Nothing
  // when the table cannot be read or lacks the key.
  static std::optional<std::string> GetTextWithoutConfiguration(std::string_view key);
  // Puts a text into visual order for the language's direction, with Arabic letters in their joined forms.
  static std::string ValidateText(std::string_view text);

  // The key's text in logical order.
  static std::string GetString(std::string_view key, TextFormatting formatting = TextFormatting::None);
  static std::string GetString(std::string_view key, std::same_as<bool> auto forceUppercase) {
    return GetString(key, forceUppercase ? TextFormatting::ForceUpperCase : TextFormatting::None);
  }
  // Followed by the values, with a blank before each.
  static std::string GetString(std::string_view key, std::string_view newVal,
                               TextFormatting formatting = TextFormatting::None);
  static std::string GetString(std::string_view key, const std::vector<std::string>& newVals,
                               TextFormatting formatting = TextFormatting::None);
  // With each old value replaced by the new one at its place; further new values are appended.
  static std::string GetString(std::string_view key, const std::vector<std::string>& oldVals,
                               const std::vector<std::string>& newVals,
                               TextFormatting formatting = TextFormatting::None);
  static std::string InsertString(std::string_view original, std::string_view inserted);

  // Switches to a language by its name or code, or to English if there are no texts in it, and stores the
  // choice.
  static void UseLanguage(std::string_view language);
  // Replaces the texts of the language in use.
  static void UseDictionary(Dictionary dictionary);
  static const std::string& UsedLanguage();
  static bool RightToLeft();
  static void SetRightToLeft(bool rightToLeft);
  // Chinese and Japanese, whose lines break between any two characters.
  static bool IsAsianLanguageSelected();

  // Raised in this order at every switch, the first two with the language's name. By the third every text has
  // refreshed itself, so that size groups can settle.
  static Event<const std::string&>& LanguageWillChange();
  static Event<const std::string&>& LanguageChanged();
  static Event<>& LanguageSettled();

  // The languages on offer. An index is -1, and a native name empty, for one that is not.
  static constexpr auto& languageNames = kLanguageNames;
  static constexpr auto& languageNativeNames = kLanguageNativeNames;
  static int GetLangIndex(std::string_view langName);
  static int GetNativeLangIndex(std::string_view nativeName);
  static std::string GetNatvieLangName(std::string_view langName);
  // The language file's columns, which are those languages.
  static constexpr auto& SupportLanguages = kLanguageNames;
  // The device names its languages as the game does.
  static const std::string& usedLanguageSL() { return UsedLanguage(); }

  // Whether a font can show every text of the language in use; worked out once for each font and language.
  static bool ValidateFont(Font font, const std::function<bool(char32_t)>& hasGlyph);
  // A font's size factor, 1 unless set.
  static float GetFontSpecificScale(Font font);
  static void SetFontSpecificScale(Font font, float scale);
};

}  // namespace lanefall::inline core
