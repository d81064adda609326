#include "play/tile/tile_rules.h"

namespace lanefall::inline play {
namespace {

// A straight fill must run this far past the tile's top.
constexpr float kPressOffset = 25;
// A pushed hold is done when this little is left of it, or when it is hardly longer than its pusher.
constexpr float kShortestPushed = 100, kPusherClearance = 30;
constexpr float kLongestOutro = 3;

}  // namespace

float HoldGoal(FillKind kind, float height, float front) {
  if (kind == FillKind::Straight) return height + kPressOffset - front;
  if (kind == FillKind::Pushed)
    return height + front / 2 - std::max(kShortestPushed, front + kPusherClearance);
  return height - front;
}

float OutroSeconds(double songLength, double songTime) {
  const auto remaining = static_cast<float>(songLength - songTime);
  return remaining > 0 && remaining <= kLongestOutro ? remaining : 0;
}

}  // namespace lanefall::inline play
