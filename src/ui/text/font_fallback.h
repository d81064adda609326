#pragma once

#include <optional>

#include "engine/text/fonts.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline ui {

// Readies a text that holds words in the order they are typed. It keeps its own font if that has the letters
// of these words and of the whole language, and otherwise takes `defaultFont`, or the plain font of its
// weight, so that no screen mixes two typefaces. Then the words are put in visual order.
void ValidateText(Text& text, float defaultFontScale = 1, std::optional<Font> defaultFont = {});

// Takes the place of every text's own font while it is set.
std::optional<Font>& ForceFont();

}  // namespace lanefall::inline ui
