/*
 * Turns language codes and the device's language into the names that the game uses, and binds the
 * language file's columns to a row's texts. The names are also those of `kLanguageNames`, by which
 * a caller can tell whether the game offers the language.
 */
#include "core/language/languages.h"

#include "core/util/strings.h"
#include "engine/base/registry.h"
#include "platform/device.h"

namespace lanefall::inline core {
namespace {

// Codes must be in upper case, since the lookup raises its input before comparing. Names may lie
// outside `kLanguageNames`, as "Dutch" does.
constexpr std::pair<std::string_view, std::string_view> IsoCodeToLanguageName[]{
    {"EN", "English"},
    {"US", "English"},
    {"EN-GB", "English"},
    {"EN-AU", "English"},
    {"EN-CA", "English"},
    {"EN-IN", "English"},
    {"FR", "French"},
    {"FR-CA", "French"},
    {"ES", "Spanish"},
    {"ES-MX", "Spanish"},
    {"PT", "Portuguese"},
    {"PT-BR", "Portuguese"},
    {"IT", "Italian"},
    {"DE", "German"},
    {"ZH", "ChineseSimplified"},
    {"ZH-HANS", "ChineseSimplified"},
    {"ZH-CN", "ChineseSimplified"},
    {"ZH-SG", "ChineseSimplified"},
    {"ZH-HK", "ChineseTraditional"},
    {"ZH-TW", "ChineseTraditional"},
    {"ZH-MO", "ChineseTraditional"},
    {"ZH-HANT", "ChineseTraditional"},
    {"NL", "Dutch"},
    {"JA", "Japanese"},
    {"KO", "Korean"},
    {"VI", "Vietnamese"},
    {"RU", "Russian"},
    {"SV", "Swedish"},
    {"DA", "Danish"},
    {"FI", "Finnish"},
    {"NB", "Norwegian"},
    {"TR", "Turkish"},
    {"EL", "Greek"},
    {"ID", "Indonesian"},
    {"MS", "Malay"},
    {"TH", "Thai"},
    {"HI", "Hindi"},
    {"HU", "Hungarian"},
    {"PL", "Polish"},
    {"CS", "Czech"},
    {"SK", "Slovak"},
    {"UK", "Ukrainian"},
    {"HR", "Croatian"},
    {"CA", "Catalan"},
    {"RO", "Romanian"},
    {"HE", "Hebrew"},
    {"AR", "Arabic"}};

}  // namespace

std::string LanguageNameOf(std::string_view nameOrCode) {
  const std::string upper = Strings::Upper(nameOrCode);
  for (const auto& [code, name] : IsoCodeToLanguageName) {
    // Only whole codes match: "pt-BR" becomes "PT-BR" and gives "Portuguese", while "de-AT" is not
    // listed and comes back as it was.
    if (code == upper) return std::string(name);
  }
  // The system's plain "Chinese" is the simplified one.
  return nameOrCode == "Chinese" ? "ChineseSimplified" : std::string(nameOrCode);
}

std::string SystemLanguage() { return LanguageNameOf(Shared<Device>().Facts().language); }

void LanguageData::Describe(Columns& columns) {
  columns.Add("Key", Key);
  // Name and text share the index, so reordering `kLanguageNames` moves both together.
  for (int i = 0; i < kLanguageCount; ++i) columns.Add(kLanguageNames[i], texts[i]);
}

}  // namespace lanefall::inline core
