/*
 * Ties the columns of the props and of their star-total unlocks to the row fields; the type of
 * each field decides which cells its column accepts.
 */
#include "core/tables/prop_data.h"

namespace lanefall::inline core {

void PropData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("SortId", SortId)
      .Add("PropRes", PropRes)
      .Add("PropName", PropName)
      .Add("PropDescription", PropDescription)
      .Add("PropGuide", PropGuide)
      .Add("Type", Type)
      .Add("Price", Price)
      .Add("CoinSum", CoinSum)
      .Add("AdvSum", AdvSum)
      .Add("SumLimit", SumLimit);
}

void PropUnlockData::Describe(Columns& columns) { columns.Add("StarSum", StarSum).Add("Reward", Reward); }

}  // namespace lanefall::inline core
