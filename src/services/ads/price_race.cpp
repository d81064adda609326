#include "services/ads/price_race.h"

#include "core/en_us.h"

namespace lanefall::inline services {

const MaxPriceData* Richest(std::span<const MaxPriceData* const> entries) {
  const MaxPriceData* richest = nullptr;
  for (const MaxPriceData* entry : entries) {
    if (entry->IsNullPrice()) continue;
    // An empty optional is less than any number.
    if (!richest || EnUs::ParseDouble(entry->price) > EnUs::ParseDouble(richest->price)) richest = entry;
  }
  return richest;
}

}  // namespace lanefall::inline services
