#pragma once

#include <optional>

namespace lanefall::inline play {

// The place of the field's style among those of the selected skin, from 0; nothing when it is not one of
// them.
std::optional<int> StyleIndex();

}  // namespace lanefall::inline play
