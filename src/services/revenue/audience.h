#pragma once

#include <string_view>

// What the mediation service is told about the kind of player this is.
namespace lanefall::inline services {

// "old" from a whole day after the first launch, "new" before.
std::string_view PlayerLifetime();

// The first ad of a day that has a price fixes the day's value of a thousand impressions.
void MeasureDayEcpm(double loadedRevenue);

// Puts the player in the audience segment of that value, once it is known.
void SetMaxReportKeywords();

}  // namespace lanefall::inline services
