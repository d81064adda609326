/*
 * Checks the arithmetic of the progress display, from times to a fraction and to a number of
 * stars.
 */
#include "screens/round/hud/progress_rules.h"

#include <vector>

#include <gtest/gtest.h>

namespace lanefall {

TEST(ProgressRules, APassCountsItsLeadInAndStandsStillWhileTheSongIsIdle) {
  // (1 + 0) / (2 + 98) gives 0.01, and below (2 + 48) / 100 gives 0.5. With the lead-in over and
  // nothing played yet, there is no value at all.
  EXPECT_EQ(PassProgress({.leadIn = 1, .leadInLength = 2, .played = 0, .length = 98}), 0.01f);
  EXPECT_EQ(PassProgress({.leadIn = 2, .leadInLength = 2, .played = 48, .length = 98}), 0.5f);
  EXPECT_EQ(PassProgress({.leadIn = 2, .leadInLength = 2, .played = 0, .length = 98}), std::nullopt);
  EXPECT_FLOAT_EQ(EndlessProgress(0.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(EndlessProgress(1, 2), 1);
}

TEST(ProgressRules, AStarIsReachedAtItsTime) {
  // The star times are in milliseconds, the time played in seconds.
  const std::vector times{33'000, 66'000, 99'000};
  EXPECT_EQ(StarsReached(times, 32.9f), 0);
  EXPECT_EQ(StarsReached(times, 33), 1);
  EXPECT_EQ(StarsReached(times, 100), 3);
}

}  // namespace lanefall
