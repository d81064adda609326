#pragma once

#include "core/tables/prop_data.h"
#include "services/analytics/event_data.h"

namespace lanefall::inline screens {

// Buys a pack of the prop for coins, with its sound and its events for the page. False, with nothing spent,
// when the coins are too few.
bool BuyPropPack(const PropData& prop, const PageName& page);

}  // namespace lanefall::inline screens
