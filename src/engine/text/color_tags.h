#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lanefall::inline engine {

// Characters with the colours that <color=#RRGGBB>…</color> tags gave them. Tags nest; anything else in
// angle brackets is plain text.
struct ColoredText {
  std::u32string characters;
  // One for each character; none outside every tag.
  std::vector<std::optional<Color>> colors;

  // Replaces what it held, and keeps the memory.
  void Read(std::string_view text, bool readTags = true);
  std::string ToTaggedText() const;
};

std::string WithoutColorTags(std::string_view text);

}  // namespace lanefall::inline engine
