#include "play/tile/tile_rules.h"

namespace lanefall::inline play {
namespace {

// A straight fill must run this far past the tile's top.
constexpr float kPressOffset = 25;
constexpr float kLongestOutro = 3;

}  // namespace

float HoldGoal(FillKind kind, float height, float front) {
  return kind == FillKind::Turning ? height - front : height + kPressOffset - front;
}

float OutroSeconds(double songLength, double songTime) {
  const auto remaining = static_cast<float>(songLength - songTime);
  return remaining > 0 && remaining <= kLongestOutro ? remaining : 0;
}

}  // namespace lanefall::inline play
