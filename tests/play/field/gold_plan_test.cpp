/*
 * Deals rains of 0 to 199 coins from a fixed seed and checks the lanes and the row widths.
 */
#include "play/field/gold_plan.h"

#include <array>
#include <set>

#include <gtest/gtest.h>

namespace lanefall {
namespace {

TEST(GoldPlan, DealsEveryCoinToALaneOfItsOwnByTheOdds) {
  Random random(1);
  std::array<double, 5> rowsOfWidth{};
  double rows = 0;
  for (int coins = 0; coins < 200; ++coins) {
    int dealt = 0;
    for (const GoldRow& row : PlanGoldRain(coins, random)) {
      // A set drops repeated lanes, so two coins in one lane would leave the total short.
      dealt += std::set(row.begin(), row.end()).size();
      ++rowsOfWidth.at(row.size());
      ++rows;
    }
    EXPECT_EQ(dealt, coins);
  }
  const double odds[] = {0, 0.05, 0.2, 0.5, 0.25};
  for (int width = 0; width <= 4; ++width) EXPECT_NEAR(rowsOfWidth[width] / rows, odds[width], 0.03) << width;
}

}  // namespace
}  // namespace lanefall
