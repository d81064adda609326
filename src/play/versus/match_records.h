#pragma once

// What the player's records keep of head-to-head matches.

namespace lanefall::inline play {

int MatchesPlayed();
int MatchesWon();
// The whole part; 0 before the first match.
int WinPercent();

// The level of the next opponent, 1 to 8.
int OpponentLevel();

// Counts a finished match. Two wins in a row raise the opponents' level, and two losses in a row lower it.
void RecordMatch(bool won);

}  // namespace lanefall::inline play
