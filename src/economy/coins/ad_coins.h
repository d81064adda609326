#pragma once

#include <string_view>

// The coins that a rewarded ad pays.
namespace lanefall::inline economy {

// Once on each calendar day, on the home window. A `day` is a date as `EnUs::ShortDate` writes it; an empty
// one is today. The coins belong to the day on which their ad was asked for, even when it pays after
// midnight.
int DailyAdCoins();
bool AreDailyAdCoinsTaken(std::string_view day = {});
// Does nothing, and says so with false, when that day's have been taken.
bool GrantDailyAdCoins(std::string_view day = {});

// Whenever the player is short of them: config entry 37, in whole coins, which is also what the offer shows.
int ShortfallAdCoins();
void GrantShortfallAdCoins();

}  // namespace lanefall::inline economy
