#pragma once

namespace lanefall::inline screens {

// Leaves the home window or a result for the search of a match of the tier, 1 or 2. No coins are taken yet.
// Without a connection, the fee or a song to play, it tells the player so and answers false.
bool StartMatch(int tier);

// The same for a button that offers the match, whose press is reported.
void AcceptMatchOffer(int tier);

}  // namespace lanefall::inline screens
