#pragma once

#include <string>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A star milestone.
struct RewardData {
  int StarNum = 0;
  int RewardType = 0;  // 1 coins, 2 a song, 3 a locked skin at random
  int RewardSum = 0;   // the coins, or the song's id

  int Key() const { return StarNum; }
  void Describe(Columns& columns);
};

class RewardDataManager : public TableManager<RewardData, RewardDataManager> {
 public:
  static std::string TableName() { return "Tables/RewardData"; }
};

}  // namespace lanefall::inline core
