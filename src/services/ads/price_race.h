#pragma once

#include <string>

namespace lanefall::inline services {

// One ad unit in the price race.
struct MaxPriceData {
  std::string adUnitId;
  // The revenue that its loaded ad would bring, as a number in text; empty while none is loaded.
  std::string Price{};
  // A native slot, or else one of the mediation's units.
  bool Native = false;
  // What the log lines call it.
  std::string Flag{};

  bool IsNullPrice() const { return Price.empty(); }
  void ResetPrice() { Price.clear(); }
  // Below 0 when this comes first in the race, which runs from the highest price down: an entry with a price
  // comes before one without, and one whose price is a number before one whose price is not.
  int CompareTo(const MaxPriceData* other) const;
};

}  // namespace lanefall::inline services
