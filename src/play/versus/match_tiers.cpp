/*
 * Reads fees, song pools and opponent settings from the configuration, where a tier other than 1
 * gets the values of tier 2.
 */
#include "play/versus/match_tiers.h"

#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"

namespace lanefall::inline play {
namespace {

using namespace ConfigEntry;

std::optional<int> ForLevel(int entry, int level) {
  const std::vector<int> values = ConfigIntList(entry);
  // Levels count from 1 and the list from 0, so level 3 reads `values[2]`.
  if (level < 1 || level > std::ssize(values)) return std::nullopt;
  return values[level - 1];
}

}  // namespace

int MatchFee(int tier) { return ConfigInt(tier == 1 ? kPkFee1 : kPkFee2); }

std::optional<int> DrawMatchSong(int tier) {
  std::vector<int> pool = ConfigIntList(tier == 1 ? kPkSongs1 : kPkSongs2);
  // Unknown songs go before the draw, so a pick needs no second try. An id listed twice keeps its
  // double chance.
  std::erase_if(pool, [](int songId) { return !SongDataManager::Instance().GetItem(songId); });
  if (pool.empty()) return std::nullopt;
  return Shared<Random>().Pick(pool);
}

std::optional<int> DeathStretch(int tier, int level) {
  return ForLevel(tier == 1 ? kPkFailProgress1 : kPkFailProgress2, level);
}

std::optional<int> GreatChance(int tier, int level) {
  return ForLevel(tier == 1 ? kPkGreatChance1 : kPkGreatChance2, level);
}

}  // namespace lanefall::inline play
