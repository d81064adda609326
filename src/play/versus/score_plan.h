#pragma once

#include <span>
#include <vector>

#include "core/tables/note_data.h"
#include "engine/base/random.h"

namespace lanefall::inline play {

// Ends a plan: the opponent misses this note and is out.
inline constexpr int kOpponentDies = -1;

// How long the opponent lasts. Every `death` per cent of the chart it meets a check, each likelier to be
// fatal than the last. This carries over from one loop of the song to the next, so no match goes on for ever.
struct Endurance {
  int death = 0;
  // Per cent of the chart at which the next check comes.
  int deathUpLevel = 10;
  // The chance, in per cent, that the last check had.
  int nowDeathRate = 0;
};

// What the opponent scores on each note of one loop, in the chart's order, up to its death. `greatChance` is
// the per cent of its hits that fall short of perfect. The lower its `level`, the sooner it lets go of a
// hold.
std::vector<int> PlanScores(std::span<const NoteData> chart, int level, int greatChance, Endurance& endurance,
                            Random& random);

}  // namespace lanefall::inline play
