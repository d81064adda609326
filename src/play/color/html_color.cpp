/*
 * Turns a table's colour text into a Color, or into nothing when the text is not understood, which
 * callers must check.
 */
#include "play/color/html_color.h"

#include <utility>

#include "core/util/strings.h"

namespace lanefall::inline play {
namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"aqua", 0x00FFFF},  {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},  {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},   {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // Text with '#' is left wholly to Color::Parse; the names are not tried afterwards.
  if (text.starts_with('#')) return Color::Parse(text);
  for (const auto& [name, rgb] : kNamedColors) {
    // The whole text must match, in either case: "Red" gives 0xFF0000, while "red " and empty text
    // give nothing.
    if (Strings::EqualIgnoringCase(text, name)) return Color::FromHex(rgb);
  }
  return std::nullopt;
}

}  // namespace lanefall::inline play
