#pragma once

#include <span>
#include <string>

namespace lanefall::inline services {

// One ad unit in the price race.
struct MaxPriceData {
  std::string adUnitId;
  bool native = false;
  // The revenue that its loaded ad would bring, as a number in text; empty while none is loaded.
  std::string price{};

  bool IsNullPrice() const { return price.empty(); }
  void ResetPrice() { price.clear(); }
};

// The entry with the highest price, the first of equals; null if none has a price. A price that is no number
// loses to any that is.
const MaxPriceData* Richest(std::span<const MaxPriceData* const> entries);

}  // namespace lanefall::inline services
