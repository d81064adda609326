/*
 * Splits a number of coins into rows of random width, with different lanes within each row.
 */
#include "play/field/gold_plan.h"

#include <algorithm>

namespace lanefall::inline play {
namespace {

int DrawRowWidth(Random& random) {
  // Per cent, for a row of 1, 2, 3 and 4.
  constexpr int kOdds[] = {5, 20, 50, 25};
  int width = 1;
  // A roll of 30 loses 5, then 20, and the 5 left is under 50: width 3.
  for (int roll = random.Range(0, 100); roll >= kOdds[width - 1]; ++width) roll -= kOdds[width - 1];
  return width;
}

}  // namespace

std::vector<GoldRow> PlanGoldRain(int coins, Random& random) {
  std::vector<GoldRow> rows;
  while (coins > 0) {
    const int width = std::min(coins, DrawRowWidth(random));
    GoldRow& row = rows.emplace_back(GoldRow{0, 1, 2, 3});
    // Shuffling all four lanes before the cut keeps a lane from coming twice.
    random.Shuffle(row);
    row.resize(width);
    coins -= width;
  }
  return rows;
}

}  // namespace lanefall::inline play
