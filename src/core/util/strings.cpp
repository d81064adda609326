/*
 * Plain text helpers that work byte by byte and share no state; EqualIgnoringCase compares the
 * results of Upper.
 */
#include "core/util/strings.h"

#include <algorithm>

namespace lanefall::inline core::Strings {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  // The start may equal the size, so that a separator at the end yields a last empty part: "a,"
  // gives "a" and "".
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // The first part is known by its address, not its content, so an empty first part is still
    // followed by a separator.
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, and the loop would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends. Matches formed
  // by a replacement can remain: "aa" to "a" turns "aaaa" into "aa".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return upper;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

}  // namespace lanefall::inline core::Strings
