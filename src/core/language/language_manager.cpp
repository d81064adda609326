/*
 * Looks up the game's texts by key and switches the language they are given in, over one shared
 * `LanguageState`. Nearly every call reaches that state through `Ready`, which on the first call
 * after the configuration is finished loads English as the fallback and runs `UseLanguage` for the
 * stored or system language. A lookup then tries the current dictionary and the English one in
 * turn. `GetString` gives text in logical order, and `ValidateText` must be the last step before
 * display.
 */
#include "core/language/language_manager.h"

#include <algorithm>

#include "core/const.h"
#include "core/launch.h"
#include "core/ports.h"
#include "core/records/record_keys.h"
#include "core/tables/table_parser.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"
#include "engine/text/unicode.h"

namespace lanefall::inline core {
namespace {

using Dictionary = LanguageManager::Dictionary;

constexpr auto kEnglish = "English";

// `dict` holds the current language's texts and `defaultDict` the English ones. `dict` is empty
// when a switch found no texts for its language, and lookups then rest on `defaultDict` alone.
struct LanguageState {
  bool initiated = false;
  std::vector<LanguageData> AllLanguageText;
  Dictionary defaultDict;
  Dictionary dict;
  std::string language = kEnglish;
  bool rightToLeft = false;

  // By font and language: whether the font lacks a letter of the language.
  std::map<LanguageManager::FontLanguagePair, bool> fontOverride;
  std::map<Font, float> fontSpecificScales;

  Event<const std::string&> willChange;
  Event<const std::string&> changed;
  Event<> settled;
};

LanguageState& State() { return Shared<LanguageState>(); }

const std::vector<LanguageData>& LanguageFile() {
  std::vector<LanguageData>& file = State().AllLanguageText;
  // The table is parsed once and then kept. A failed load leaves it empty, so the next call tries
  // again.
  if (!file.empty()) return file;
  auto* source = FindShared<TextSource>();
  if (const std::string* text = source ? source->LoadText(Const::GetLanguagePath()) : nullptr) {
    if (auto rows = TableParser::ParseValue<LanguageData>(*text)) file = std::move(*rows);
  }
  return file;
}

// Empty when there are no texts in the language.
Dictionary LoadDictionary(std::string_view language) {
  Dictionary dictionary;
  const int index = LanguageManager::GetLangIndex(language);
  if (index < 0) return dictionary;
  for (const LanguageData& row : LanguageFile()) {
    // Blank translations are left out so that `FindText` misses them here and goes on to English.
    // Of rows with the same key, the first one counts.
    if (!row.texts[index].empty()) dictionary.emplace(row.Key, row.texts[index]);
  }
  return dictionary;
}

// The state once it has been initialised. That waits for the configuration, without which the player's
// language would seem to have no texts, and English would be stored in its place.
LanguageState& Ready() {
  LanguageState& state = State();
  if (state.initiated || !Launch::Instance().isConfigFinish) return state;
  // Set before the calls below, because `UseLanguage` calls `Ready` itself and would otherwise
  // recurse without end.
  state.initiated = true;
  state.defaultDict = LoadDictionary(kEnglish);

  const std::string stored = Shared<Preferences>().GetString(RecordKey::kUsedLanguage);
  const std::string language = stored.empty() ? SystemLanguage() : stored;
  // This is a full switch, so the first text lookup may also write the preference and raise all
  // three language events.
  LanguageManager::UseLanguage(language);
  LogInfo("Use {} language: {}", stored.empty() ? "system" : "prefs", language);
  return state;
}

const std::string* FindText(std::string_view key) {
  const LanguageState& state = Ready();
  for (const Dictionary* dictionary : {&state.dict, &state.defaultDict}) {
    if (const auto found = dictionary->find(key); found != dictionary->end()) return &found->second;
  }
  // Without a loaded table every key would be missing, so nothing is reported then.
  if (!state.AllLanguageText.empty() && !key.empty()) ReportProblem("missing text key", key);
  return nullptr;
}

// The languages whose letters depend on it: Han characters have regional forms, and Turkish has two i's.
const char* LanguageTag(std::string_view language) {
  if (language == "Japanese") return "ja";
  if (language == "Korean") return "ko";
  if (language == "ChineseSimplified") return "zh-CN";
  if (language == "ChineseTraditional") return "zh-TW";
  return language == "Turkish" ? "tr" : "en";
}

template <class Names>
int IndexOf(const Names& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

std::string LanguageManager::GetValidatedString(std::string_view key) {
  return Launch::Instance().isConfigFinish ? ValidateText(GetString(key)) : std::string();
}

std::optional<std::string> LanguageManager::GetTextWithoutConfiguration(std::string_view key) {
  auto* source = FindShared<TextSource>();
  // Reads and parses the table for this call alone, leaving the shared state untouched, so that a
  // later `Ready` still starts from nothing.
  const std::string* file = source ? source->LoadText(Const::GetLanguagePath()) : nullptr;
  const auto rows = file ? TableParser::ParseValue<LanguageData>(*file) : std::nullopt;
  if (!rows) return std::nullopt;
  const auto row = std::ranges::find(*rows, key, &LanguageData::Key);
  if (row == rows->end()) return std::nullopt;
  const std::string stored = Shared<Preferences>().GetString(RecordKey::kUsedLanguage);
  for (const std::string& language :
       {LanguageNameOf(stored.empty() ? SystemLanguage() : stored), std::string(kEnglish)}) {
    const int index = GetLangIndex(language);
    if (index < 0 || row->texts[index].empty()) continue;
    // The mark follows the language of the text found, not the player's: an Arabic player who gets
    // the English fallback needs it left to right.
    std::string marked(language == "Arabic" ? kRightToLeftMark : kLeftToRightMark);
    return ToVisualOrder(marked.append(row->texts[index]));
  }
  return std::nullopt;
}

std::string LanguageManager::ValidateText(std::string_view text) {
  // Under Unicode's bidirectional rules the first strong character sets a paragraph's direction.
  // The leading mark makes that the language's own, even when an Arabic text opens with a Latin
  // name.
  std::string marked(RightToLeft() ? kRightToLeftMark : kLeftToRightMark);
  return ToVisualOrder(marked.append(text));
}

std::string LanguageManager::GetString(std::string_view key, TextFormatting formatting) {
  const std::string* text = FindText(key);
  // A missing key comes back unchanged, without the case formatting, except that `ForceTileCase`
  // gives an empty text.
  if (!text) return formatting == TextFormatting::ForceTileCase ? std::string() : std::string(key);
  switch (formatting) {
    case TextFormatting::ForceLowerCase:
      return ToLowerCase(*text, LanguageTag(UsedLanguage()));
    case TextFormatting::ForceUpperCase:
      return ToUpperCase(*text, LanguageTag(UsedLanguage()));
    case TextFormatting::ForceTileCase:
      return ToTitleCase(*text);
    default:
      return *text;
  }
}

std::string LanguageManager::GetString(std::string_view key, std::string_view newVal,
                                       TextFormatting formatting) {
  return InsertString(GetString(key, formatting), newVal);
}

std::string LanguageManager::GetString(std::string_view key, const std::vector<std::string>& newVals,
                                       TextFormatting formatting) {
  return GetString(key, std::vector<std::string>(), newVals, formatting);
}

std::string LanguageManager::GetString(std::string_view key, const std::vector<std::string>& oldVals,
                                       const std::vector<std::string>& newVals, TextFormatting formatting) {
  // The case is changed before any value goes in, so values keep their own case, but an old value
  // with letters must match the text as already changed.
  std::string text = GetString(key, formatting);
  for (std::size_t i = 0; i < newVals.size(); ++i) {
    // With old values {"#"} and new values {"5", "now"}, "Won #" becomes "Won 5" and then "Won 5
    // now". Each step works on the last one's result, so an inserted value that contains a later
    // old value is replaced too.
    text = i < oldVals.size() ? Strings::ReplaceAll(text, oldVals[i], newVals[i])
                              : InsertString(text, newVals[i]);
  }
  return text;
}

std::string LanguageManager::InsertString(std::string_view original, std::string_view inserted) {
  return fmt::format("{} {}", original, inserted);
}

void LanguageManager::UseLanguage(std::string_view language) {
  std::string name = LanguageNameOf(language);
  // If this is the first use, `Ready` completes a switch to the stored or system language before
  // this one begins, and listeners see both.
  LanguageState& state = Ready();
  state.dict = LoadDictionary(name);
  // `dict` stays empty in this case, and the English texts come from `defaultDict`.
  if (state.dict.empty()) name = kEnglish;
  state.language = name;
  state.rightToLeft = name == "Arabic";
  // With no table loaded, the name has just fallen back to English for want of texts; storing it
  // would overwrite the player's choice.
  if (!state.AllLanguageText.empty()) Shared<Preferences>().SetString(RecordKey::kUsedLanguage, name);
  // The fonts are told before the events, so that texts refreshed by a listener already find the
  // new language set.
  Shared<FontLibrary>().SetLanguage(LanguageTag(name));

  // The state has changed by now: even a `LanguageWillChange` listener that asks `UsedLanguage`
  // gets the new name.
  state.willChange(name);
  state.changed(name);
  state.settled();
}

// Keys absent from the new dictionary still fall back to English, and the next `UseLanguage`
// replaces it.
void LanguageManager::UseDictionary(Dictionary dictionary) { Ready().dict = std::move(dictionary); }
const std::string& LanguageManager::UsedLanguage() { return Ready().language; }
bool LanguageManager::RightToLeft() { return Ready().rightToLeft; }
// Holds only until the next `UseLanguage`, which sets the direction from the language's name
// again.
void LanguageManager::SetRightToLeft(bool rightToLeft) { Ready().rightToLeft = rightToLeft; }

bool LanguageManager::IsAsianLanguageSelected() {
  return UsedLanguage().starts_with("Chinese") || UsedLanguage() == "Japanese";
}

// The events come from `State`, not `Ready`, so subscribing never sets off the first switch.
Event<const std::string&>& LanguageManager::LanguageWillChange() { return State().willChange; }
Event<const std::string&>& LanguageManager::LanguageChanged() { return State().changed; }
Event<>& LanguageManager::LanguageSettled() { return State().settled; }

int LanguageManager::GetLangIndex(std::string_view langName) { return IndexOf(languageNames, langName); }
int LanguageManager::GetNativeLangIndex(std::string_view nativeName) {
  return IndexOf(languageNativeNames, nativeName);
}

std::string LanguageManager::GetNatvieLangName(std::string_view langName) {
  const int index = GetLangIndex(langName);
  return index < 0 ? "" : languageNativeNames[index];
}

bool LanguageManager::ValidateFont(Font font, const std::function<bool(char32_t)>& hasGlyph) {
  LanguageState& state = Ready();
  // The stored flag means that the font lacks something, hence the negation at both returns. A new
  // entry starts as false and is filled in below.
  const auto [entry, isNew] = state.fontOverride.try_emplace({font, state.language});
  if (!isNew) return !entry->second;

  // A font need not have the curly apostrophe or the two special spaces.
  const auto shows = [&](char32_t c) {
    return c == U'\u2019' || c == U'\u200B' || c == U'\u00A0' || hasGlyph(c);
  };
  const Dictionary& texts = state.dict.empty() ? state.defaultDict : state.dict;
  entry->second = !std::ranges::all_of(
      texts, [&](const auto& text) { return std::ranges::all_of(ToUtf32(text.second), shows); });
  return !entry->second;
}

float LanguageManager::GetFontSpecificScale(Font font) {
  // Asking for a font that has no scale yet stores 1 for it.
  return State().fontSpecificScales.try_emplace(font, 1.0f).first->second;
}

void LanguageManager::SetFontSpecificScale(Font font, float scale) {
  State().fontSpecificScales[font] = scale;
}

}  // namespace lanefall::inline core
