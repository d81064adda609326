#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace lanefall::inline play {

// A colour as the tables write it: '#' and hexadecimal digits, or one of the basic names of HTML.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace lanefall::inline play
