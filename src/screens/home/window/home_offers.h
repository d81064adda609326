#pragma once

// What the home window offers unasked.
namespace lanefall::inline screens {

enum class HomeOffer { None, BlindBox, RateUs };

// What to offer a player who comes home from a result. It is counted as offered: the box is twice a day, from
// the second day on, and the rating once a launch.
HomeOffer TakeOfferAfterResult();

// Not on the player's first day.
bool ShowsBlindBoxButton();

}  // namespace lanefall::inline screens
