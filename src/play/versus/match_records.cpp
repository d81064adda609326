/*
 * Keeps the counts of matches and wins in the player's records, and sets the opponents' level from
 * a signed streak stored beside them.
 */
#include "play/versus/match_records.h"

#include <algorithm>
#include <cstdlib>

#include "core/records/record_data_mgr.h"

namespace lanefall::inline play {
namespace {

using namespace RecordKey;

constexpr int kLowestLevel = 1, kFirstLevel = 2, kHighestLevel = 8;
constexpr int kStreakForNewLevel = 2;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

}  // namespace

int MatchesPlayed() { return Records().GetRecordDataInt(kTotalPkCount); }
int MatchesWon() { return Records().GetRecordDataInt(kTotalPkWinCount); }
int WinPercent() {
  // Multiplies before dividing, in 64 bits, so the product cannot overflow an int: 2 wins in 3
  // matches give 66.
  return MatchesPlayed() > 0 ? static_cast<int>(100LL * MatchesWon() / MatchesPlayed()) : 0;
}
int OpponentLevel() { return Records().GetRecordDataInt(kPkAILevel, 0, kFirstLevel); }

void RecordMatch(bool won) {
  Records().SetRecordIntAddOne(kTotalPkCount);
  if (won) Records().SetRecordIntAddOne(kTotalPkWinCount);

  // Wins count up from 0 and losses down.
  const int before = Records().GetRecordDataInt(kPkAIWinCount);
  // A result of the other kind drops the old streak: a loss after 1 gives -1, not 0. A win after 1
  // gives 2, which moves the level and starts again from 0, even where the clamp holds the level
  // at its end.
  int streak = won ? std::max(before, 0) + 1 : std::min(before, 0) - 1;
  if (std::abs(streak) >= kStreakForNewLevel) {
    const int level = OpponentLevel() + (won ? 1 : -1);
    Records().SetRecordDataInt(kPkAILevel, std::clamp(level, kLowestLevel, kHighestLevel));
    streak = 0;
  }
  Records().SetRecordDataInt(kPkAIWinCount, streak);
}

}  // namespace lanefall::inline play
