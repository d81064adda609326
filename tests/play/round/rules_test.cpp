/*
 * Checks the points for a hold and the fall speeds of endless rounds and matches at hand-picked
 * values, as plain functions without a fixture.
 */
#include <gtest/gtest.h>

#include "core/tables/song_data.h"
#include "play/round/fall_speed.h"
#include "play/round/scoring.h"

namespace lanefall {
namespace {

TEST(Scoring, AHoldPaysByTheFifthOfASecond) {
  // Below 0.7 s a hold earns 3, even at a negative length; from 1.1 s it stays at 9.
  const std::pair<double, int> cases[] = {{-1, 3},   {0.69, 3}, {0.7, 5}, {0.9, 7},
                                          {1.09, 7}, {1.1, 9},  {60, 9}};
  for (const auto& [seconds, points] : cases) EXPECT_EQ(HoldPoints(seconds), points) << seconds;
}

TEST(FallSpeed, RisesWithTheLevel) {
  SongData song;
  song.speed = 1;
  song.Hard = 2;
  EXPECT_FLOAT_EQ(EndlessSpeed(song, 0), 1.5f);
  EXPECT_FLOAT_EQ(EndlessSpeed(song, 2), 2.5f);
  song.Hard = 3;
  EXPECT_FLOAT_EQ(EndlessSpeed(song, 2), 1.75f);

  EXPECT_FLOAT_EQ(MatchSpeed(song, 2, 1), 1.5f);
  EXPECT_FLOAT_EQ(MatchSpeed(song, 2, 2), 1.7f);
  EXPECT_FLOAT_EQ(MatchSpeed(song, 5, 2), 2);
}

}  // namespace
}  // namespace lanefall
