/*
 * Turns UTF-8 text with colour tags into characters with a colour for each, and writes them back
 * as tagged text. Read walks the text once and keeps the colours of the open tags on a stack, so
 * that the innermost applies. The two vectors grow together and must stay the same length, since
 * ToTaggedText looks up both by one index.
 */
#include "engine/text/color_tags.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/text/unicode.h"

namespace lanefall::inline engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kLongestOpening = std::string_view("<color=#RRGGBBAA>").size();

struct Opening {
  Color color;
  std::size_t length;
};

// A tag may be written in any case.
bool StartsWithTag(std::string_view text, std::string_view tag) {
  // Only the text is lowered, so `tag` must be given in lower case.
  return std::ranges::equal(text.substr(0, tag.size()), tag, {},
                            [](unsigned char c) { return std::tolower(c); });
}

// In "<color=#FF8000>" the '>' is at 14, Color::Parse gets the 7 characters from 7 on, and the
// length is 15.
std::optional<Opening> OpeningAt(std::string_view text) {
  if (!StartsWithTag(text, kOpening)) return std::nullopt;
  const std::size_t end = text.substr(0, kLongestOpening).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = Color::Parse(text.substr(kOpening.size(), end - kOpening.size()));
  if (!color) return std::nullopt;
  return Opening{*color, end + 1};
}

std::string OpeningFor(Color color) {
  const Pixel bytes = Pixel::From(color);
  const std::string alpha = bytes.a == 255 ? "" : fmt::format("{:02X}", bytes.a);
  return fmt::format("{}#{:02X}{:02X}{:02X}{}>", kOpening, bytes.r, bytes.g, bytes.b, alpha);
}

}  // namespace

void ColoredText::Read(std::string_view text, bool readTags) {
  characters.clear();
  colors.clear();
  std::vector<Color> open;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (const auto opening = readTags ? OpeningAt(rest) : std::nullopt) {
      open.push_back(opening->color);
      at += opening->length;
    } else if (!open.empty() && StartsWithTag(rest, kClosing)) {
      // A closing tag gets here only while a tag is open; otherwise it is kept as plain text.
      open.pop_back();
      at += kClosing.size();
    } else {
      characters += NextCharacter(text, at);
      colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
  }
}

std::string ColoredText::ToTaggedText() const {
  std::string text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Nested tags come out flat: a red a, a green b and a red c give three pairs side by side.
    if (colors[i] && (i == 0 || colors[i - 1] != colors[i])) text += OpeningFor(*colors[i]);
    AppendCharacter(text, characters[i]);
    if (colors[i] && (i + 1 == colors.size() || colors[i + 1] != colors[i])) text += kClosing;
  }
  return text;
}

std::string WithoutColorTags(std::string_view text) {
  ColoredText colored;
  colored.Read(text);
  return ToUtf8(colored.characters);
}

}  // namespace lanefall::inline engine
