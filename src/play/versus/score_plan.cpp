/*
 * Works out in advance what the opponent earns on each note of one loop. For each note CheckDeath
 * first moves the Endurance on, which the caller keeps between loops; then the plan either ends or
 * gets the note's points. An empty chart gives an empty plan and leaves the Endurance as it was.
 */
#include "play/versus/score_plan.h"

#include <algorithm>
#include <optional>

#include "play/round/scoring.h"

namespace lanefall::inline play {
namespace {

constexpr int kWhole = 100;
constexpr int kDeathRateStep = 20;

bool Happens(int percent, Random& random) { return random.Range(0, kWhole) < percent; }

// The share of a hold's points that the opponent gets.
float HoldShare(int level, Random& random) {
  if (level < 1 || level > 7) return 1;
  if (level <= 2) return 0.5f;
  return level <= 4 ? random.Range(0.5f, 0.7f) : random.Range(0.7f, 0.9f);
}

// A fatal check answers the note to die on, which comes before the next check.
std::optional<int> CheckDeath(int note, int noteCount, Endurance& endurance, Random& random) {
  // In whole numbers, so nothing is rounded: with 200 notes and a level of 10 the first check
  // falls on index 19. A `death` of 15 then puts the next at 25 per cent, index 49.
  if (endurance.deathUpLevel * noteCount > (note + 1) * kWhole) return std::nullopt;
  endurance.nowDeathRate = std::min(endurance.nowDeathRate + kDeathRateStep, kWhole);
  endurance.deathUpLevel = std::min(endurance.deathUpLevel + endurance.death, kWhole);
  if (!Happens(endurance.nowDeathRate, random)) return std::nullopt;
  return random.Range(note, endurance.deathUpLevel * noteCount / kWhole);
}

}  // namespace

std::vector<int> PlanScores(std::span<const NoteData> chart, int level, int greatChance, Endurance& endurance,
                            Random& random) {
  const int noteCount = static_cast<int>(chart.size());
  std::vector<int> scores;
  std::optional<int> deathItemIndex;
  for (int index = 0; index < noteCount; ++index) {
    if (const auto fatal = CheckDeath(index, noteCount, endurance, random)) deathItemIndex = fatal;
    // Compared after the check, which may have picked this very note.
    if (index == deathItemIndex) {
      scores.push_back(kOpponentDies);
      break;
    }
    const NoteData& note = chart[index];
    const int points = NotePoints(note, /*perfect=*/!Happens(greatChance, random));
    // The cast drops the fraction: 25 points at a share of 0.5 give 12.
    scores.push_back(note.Id == kHoldTileId ? static_cast<int>(points * HoldShare(level, random)) : points);
  }
  return scores;
}

}  // namespace lanefall::inline play
