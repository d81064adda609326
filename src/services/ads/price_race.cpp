/*
 * Orders two race entries for an ascending sort that puts the dearest first.
 */
#include "services/ads/price_race.h"

#include "core/en_us.h"

namespace lanefall::inline services {

int MaxPriceData::CompareTo(const MaxPriceData* other) const {
  if (!other) return 1;
  if (IsNullPrice() || other->IsNullPrice())
    return IsNullPrice() == other->IsNullPrice() ? 0 : IsNullPrice() ? 1 : -1;
  // Compared as numbers, since as text "9" would beat "10"; 0.05 against 0.02 gives -1.
  const auto mine = EnUs::ParseDouble(Price), theirs = EnUs::ParseDouble(other->Price);
  if (mine && theirs) return *theirs < *mine ? -1 : *mine < *theirs ? 1 : 0;
  if (!mine) return theirs ? 1 : 0;
  return -1;
}

}  // namespace lanefall::inline services
