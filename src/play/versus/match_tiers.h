#pragma once

// The two tiers of head-to-head matches, 1 and 2, as the configuration sets them.

#include <optional>

namespace lanefall::inline play {

int MatchFee(int tier);
constexpr int PrizeForFee(int fee) { return 2 * fee; }

// The id of any song of the tier's pool that the catalogue has; none when it has none of them.
std::optional<int> DrawMatchSong(int tier);

// For an opponent of the level, in per cent: the stretch of the chart between its death checks, and its hits
// that fall short of perfect. None for a level that the tier does not list.
std::optional<int> DeathStretch(int tier, int level);
std::optional<int> GreatChance(int tier, int level);

}  // namespace lanefall::inline play
