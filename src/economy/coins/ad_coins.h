#pragma once

// The coins that a rewarded ad pays.
namespace lanefall::inline economy {

// Once on each calendar day, on the home window.
int DailyAdCoins();
bool AreDailyAdCoinsTaken();
// Does nothing when today's have been taken.
void GrantDailyAdCoins();

// Whenever the player is short of them: config entry 37, in whole coins, which is also what the offer shows.
int ShortfallAdCoins();
void GrantShortfallAdCoins();

}  // namespace lanefall::inline economy
