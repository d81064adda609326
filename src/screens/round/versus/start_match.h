#pragma once

namespace lanefall::inline screens {

// The button that starts a match.
enum class MatchOffer { HomePage, ResultCard, NextMatch };

// Leaves the home window or a result for the search of a match of the tier, 1 or 2. No coins are taken yet.
// Without a connection, the fee or a song to play, it tells the player so instead.
void StartMatch(int tier, MatchOffer offer);

}  // namespace lanefall::inline screens
