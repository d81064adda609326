#pragma once

#include <optional>

#include "engine/base/math.h"

namespace lanefall::inline screens {

struct DifficultyBadge {
  const char* textKey;
  Color color;
  // Wider for a longer word in the player's language.
  float width;
};

// For a song's `Hard`, 1 to 5; nothing for any other.
std::optional<DifficultyBadge> BadgeFor(int hard);

}  // namespace lanefall::inline screens
