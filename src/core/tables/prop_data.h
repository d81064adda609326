#pragma once

#include <string>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A help that the player may take into a round.
struct PropData {
  int Id = 0;
  int SortId = 0;
  std::string PropRes;          // icon
  std::string PropName;         // text key
  std::string PropDescription;  // text key
  std::string PropGuide;        // text key
  int Type = 0;                 // 1 extra life, 2 speed-up, 3 double coins
  int Price = 0;                // coins for one purchase
  int CoinSum = 0;              // how many a purchase gives
  int AdvSum = 0;               // how many an ad gives
  int SumLimit = 0;             // the most that a player may hold

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class PropDataManager : public TableManager<PropData, PropDataManager> {
 public:
  static std::string TableName() { return "Tables/PropData"; }
};

// The star total at which a prop becomes available.
struct PropUnlockData {
  int StarSum = 0;
  int Reward = 0;  // `PropData` id

  int Key() const { return StarSum; }
  void Describe(Columns& columns);
};

class PropUnlockDataManager : public TableManager<PropUnlockData, PropUnlockDataManager> {
 public:
  static std::string TableName() { return "Tables/PropUnlockData"; }
};

}  // namespace lanefall::inline core
