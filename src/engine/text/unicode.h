#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lanefall::inline engine {

// All text is UTF-8. A byte that is not reads as U+FFFD.

inline constexpr std::string_view kLeftToRightMark = "\u200E";
inline constexpr std::string_view kRightToLeftMark = "\u200F";

// The character that starts at `offset`, which must lie inside the text and is moved past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::size_t CountCharacters(std::string_view text);
// At most the first `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
// Takes off what a reader sees as the last letter, with its accents.
void RemoveLastLetter(std::string& text);

// By the rules of no language in particular, unless a tag such as "tr" is given.
std::string ToLowerCase(std::string_view text, const char* language = "");
std::string ToUpperCase(std::string_view text, const char* language = "");
// Each word with a capital first letter and the rest small.
std::string ToTitleCase(std::string_view text, const char* language = "");
// Texts that differ only in case, or in how their accents are encoded, fold to the same: for searching.
std::string FoldCase(std::string_view text);

// Turns text from the order it is typed in into the order it is seen in, paragraph by paragraph: composes
// accents, gives Arabic letters their joined forms, and reverses and mirrors what runs right to left. A
// paragraph takes its direction from its first mark or letter. Direction marks stay in the text, where they
// take no room, and colour tags stay around the letters that they coloured.
std::string ToVisualOrder(std::string_view text);
std::string WithoutDirectionMarks(std::string_view text);

}  // namespace lanefall::inline engine
