#pragma once

#include <string_view>

// The records from which the daily caps and the cool-downs are read.
namespace lanefall::inline services {

void CountToday(std::string_view dayRecord);
void StartInterstitialCoolDown();
void StartNativeCoolDown();
// Banners and app-open ads wait for this.
bool HasPlayedFirstRound();

}  // namespace lanefall::inline services
