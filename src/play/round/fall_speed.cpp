/*
 * Turns a song's own speed and the level reached into a fall speed, linear in the level.
 */
#include "play/round/fall_speed.h"

#include <algorithm>

#include "core/tables/song_data.h"

namespace lanefall::inline play {

// At level 0 a song with `Hard` below 3 runs at 1.5 times its speed, and others at 1.25; by level
// 2 these are 2.5 and 1.75.
float EndlessSpeed(const SongData& song, int level) {
  constexpr int kHard = 3;
  const float gain = song.Hard < kHard ? 0.5f : 0.25f;
  return (gain * (level + 1) + 1) * song.speed;
}

// With `speed` 1 and tier 1, level 4 gives 1.9, while level 5 would give 2.1 and is held at 2.
float MatchSpeed(const SongData& song, int level, int tier) {
  constexpr float kFastest = 2;
  return std::min(tier == 1 ? song.speed * 1.1f + level * 0.2f : song.speed * 1.2f + level * 0.25f, kFastest);
}

}  // namespace lanefall::inline play
