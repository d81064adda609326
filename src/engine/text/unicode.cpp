/*
 * Walks, converts and changes UTF-8 text with the help of ICU. Single characters go through
 * `NextCharacter` and `AppendCharacter`, on which the counting, cutting and UTF-32 functions are
 * built. Work on letters and case goes through ICU's UTF-16 strings and back.
 */
#include "engine/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace lanefall::inline engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  UChar32 character = 0;
  // Moves on by at least one byte even over malformed input, which is what ends the loops below.
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  // The macro below checks nothing, so values that UTF-8 cannot hold have to be replaced first.
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t at = 0; at < text.size();) result += NextCharacter(text, at);
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) AppendCharacter(result, character);
  return result;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) NextCharacter(text, at);
  return count;
}

// The result points into `text` and is valid only as long as that is. It ends between characters:
// one character of "éa" is two bytes.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) NextCharacter(text, end);
  return text.substr(0, end);
}

void RemoveLastLetter(std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> letters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // An empty text has no boundary before its end, and `preceding` would return -1.
  if (text.empty() || U_FAILURE(status)) return;
  const icu::UnicodeString wide = ToIcu(text);
  // The iterator refers to `wide` without copying it, so `wide` must outlive its use.
  letters->setText(wide);
  // For "cafe" followed by U+0301 the length is 5 and the boundary before it 3, which leaves
  // "caf".
  text = FromIcu(wide.tempSubString(0, letters->preceding(wide.length())));
}

// The tag converts to an ICU locale: "I" becomes "ı" with "tr", but "i" with "en".
std::string ToLowerCase(std::string_view text, const char* language) {
  return FromIcu(ToIcu(text).toLower(language));
}

// The result can have more letters than the text: "ß" becomes "SS".
std::string ToUpperCase(std::string_view text, const char* language) {
  return FromIcu(ToIcu(text).toUpper(language));
}

std::string ToTitleCase(std::string_view text, const char* language) {
  return FromIcu(ToIcu(text).toTitle(nullptr, language));
}

std::string FoldCase(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folder = icu::Normalizer2::getNFKCCasefoldInstance(status);
  // The normalizer also evens out compatibility forms, so the ligature "ﬁ" matches "fi". Without
  // it only case is folded.
  icu::UnicodeString folded =
      U_SUCCESS(status) ? folder->normalize(ToIcu(text), status) : ToIcu(text).foldCase();
  // Turkish pairs İ with i and I with ı, so all four have to count as one letter.
  return FromIcu(folded.findAndReplace(u"i\u0307", u"i").findAndReplace(u"ı", u"i"));
}

std::string WithoutDirectionMarks(std::string_view text) {
  std::string result(text);
  for (const std::string_view mark : {kLeftToRightMark, kRightToLeftMark}) {
    // `at` stays put after an erase, because the next mark may have moved into its place.
    for (std::size_t at = 0; (at = result.find(mark, at)) != std::string::npos;)
      result.erase(at, mark.size());
  }
  return result;
}

}  // namespace lanefall::inline engine
