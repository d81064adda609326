/*
 * Ties the star milestone columns to the integer fields of a row.
 */
#include "core/tables/reward_data.h"

namespace lanefall::inline core {

void RewardData::Describe(Columns& columns) {
  columns.Add("StarNum", StarNum).Add("RewardType", RewardType).Add("RewardSum", RewardSum);
}

}  // namespace lanefall::inline core
