#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/tables/columns.h"

namespace lanefall::inline core {

inline constexpr int kLanguageCount = 17;

// The languages in the order that the player sees them. The names are also the language file's columns.
inline constexpr std::array<const char*, kLanguageCount> kLanguageNames{"Arabic",
                                                                        "English",
                                                                        "French",
                                                                        "German",
                                                                        "Indonesian",
                                                                        "Italian",
                                                                        "Japanese",
                                                                        "Korean",
                                                                        "Portuguese",
                                                                        "Russian",
                                                                        "Spanish",
                                                                        "Thai",
                                                                        "Vietnamese",
                                                                        "ChineseSimplified",
                                                                        "ChineseTraditional",
                                                                        "Turkish",
                                                                        "Hindi"};

// Ready for display: the Arabic one is already shaped and in visual order.
inline constexpr std::array<const char*, kLanguageCount> kLanguageNativeNames{
    "\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D",
    "English",
    "Français",
    "Deutsch",
    "Indonesia",
    "Italiano",
    "日本語",
    "한국어",
    "Português",
    "Русский",
    "Español",
    "ภาษาไทย",
    "Tiếng Việt Nam",
    "简体中文",
    "繁體中文",
    "Türk",
    "हिंदी"};

// The name for a code in any case, as "pt-BR", or for the system's plain "Chinese". Anything else is taken to
// be a name already. A code names a language, never a country: "AR" is Arabic, and "SA" nothing. The game
// need not speak the language.
std::string LanguageNameOf(std::string_view nameOrCode);

// The device's language by that name, for every rule that goes by it.
std::string SystemLanguage();

// A row of the language file.
struct LanguageData {
  std::string Key;
  // In the order of `kLanguageNames`; empty where there is no translation.
  std::array<std::string, kLanguageCount> texts;

  void Describe(Columns& columns);
};

}  // namespace lanefall::inline core
