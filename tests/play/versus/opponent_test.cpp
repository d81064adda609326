/*
 * Tests the simulated opponent of a match: its score for a note, how long it lasts, how its level
 * follows results, and the name, win rate and total it shows. Score plans and names take a seeded
 * generator, so those cases run many seeds and check the set or the share of outcomes. Cases about
 * the level and win rate write the stored records first, since the opponent depends on them.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/round/game_data_mgr.h"
#include "play/versus/match_records.h"
#include "play/versus/opponent_name.h"
#include "play/versus/pk_mgr.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

constexpr int kSeeds = 4000;

NoteData Tap() { return {.StartTime = 1000, .EndTime = 1000, .Id = kTapTileId}; }
NoteData Hold(int milliseconds) {
  return {.StartTime = 1000, .EndTime = 1000 + milliseconds, .Id = kHoldTileId};
}

class Opponent : public CoreTest {
 protected:
  static PKMgr& Match() { return PKMgr::Instance(); }

  // Every score that the note gets over many seeds.
  static std::set<int> ScoresOf(const NoteData& note, int level, int greatChance) {
    // The death check at the last note falls on the added tap, so the score at the front is that
    // of the note under test.
    const std::vector chart{note, Tap()};
    std::set<int> scores;
    for (int seed = 0; seed < 300; ++seed) {
      Random random(seed);
      Endurance toTheLastNote{.death = 100, .deathUpLevel = 100};
      scores.insert(PlanScores(chart, level, greatChance, toTheLastNote, random).front());
    }
    return scores;
  }

  // Collects the rates of 500 opponents, enough for both ends of the range to be expected; stoi
  // reads the leading number of the shown text.
  static std::set<int> WinRatesAfter(int won, int played) {
    Records().SetRecordDataInt(RecordKey::kTotalPkWinCount, won);
    Records().SetRecordDataInt(RecordKey::kTotalPkCount, played);
    std::set<int> rates;
    for (int draw = 0; draw < 500; ++draw) {
      Match().CreateAIPlayer(50, 1);
      rates.insert(std::stoi(Match().player.winRate));
    }
    return rates;
  }
};

TEST_F(Opponent, ScoresANoteByItsLevelAndItsAim) {
  // A hold of 1.7 s is worth 9, doubled to 18 when greatChance does not strike. Level 2 halves
  // that, rounding down to 4 or 9; level 0 keeps the full 18.
  const struct {
    NoteData note;
    int level, greatChance;
    std::set<int> scores;
  } cases[] = {
      {Tap(), 1, 0, {2}},
      {Tap(), 1, 100, {1}},
      {Hold(500), 8, 50, {3, 6}},
      {Hold(1700), 8, 50, {9, 18}},
      {Hold(1700), 2, 50, {4, 9}},
      {Hold(1700), 3, 0, {9, 10, 11, 12}},
      {Hold(1700), 4, 100, {4, 5, 6}},
      {Hold(1700), 5, 100, {6, 7, 8}},
      {Hold(1700), 7, 100, {6, 7, 8}},
      {Hold(1700), 0, 0, {18}},
  };
  for (const auto& [note, level, greatChance, scores] : cases) {
    EXPECT_EQ(ScoresOf(note, level, greatChance), scores) << "level " << level << ", until " << note.EndTime;
  }
}

TEST_F(Opponent, DiesAtChecksThatGrowHarderAndNeverSurvivesTheSecondLoop) {
  const std::vector chart(100, Tap());
  std::map<int, int> deathsByCheck;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    Endurance endurance{.death = 30, .deathUpLevel = 30};
    const std::vector<int> plan = PlanScores(chart, 2, 0, endurance, random);
    if (plan.back() == kOpponentDies) {
      ASSERT_EQ(std::ranges::count(plan, kOpponentDies), 1);
      // A plan ends with the death, so its length tells the check: 30, 60 and 90 give 1, 2 and 3.
      // A death at the last note, 100, also falls under 3.
      ++deathsByCheck[static_cast<int>(plan.size()) / 30];
      continue;
    }
    ASSERT_EQ(plan.size(), chart.size());
    ++deathsByCheck[4];
    // The same endurance goes in again, so the second loop continues from the first: it lasts
    // until the last note and dies there.
    const std::vector<int> second = PlanScores(chart, 2, 0, endurance, random);
    ASSERT_EQ(second.size(), chart.size());
    ASSERT_EQ(second.back(), kOpponentDies);
  }
  // Chances of 20, 40 and 60 % at the three checks, and of 80 % at the last note.
  const double shares[] = {0, 0.2, 0.8 * 0.4, 0.48 * 0.6 + 0.192 * 0.8, 0.192 * 0.2};
  EXPECT_EQ(deathsByCheck[0], 0);
  for (int check = 1; check <= 4; ++check) {
    // With 4000 seeds the standard error of a share is at most 0.008, so 0.025 leaves about three
    // of them.
    EXPECT_NEAR(deathsByCheck[check] / double{kSeeds}, shares[check], 0.025) << check;
  }
}

TEST_F(Opponent, LastsLongerAtAHigherLevelOrTier) {
  GameDataMgr::Instance().songNoteData.assign(200, Tap());
  const auto notesPlayed = [](int tier, int level) {
    Records().SetRecordDataInt(RecordKey::kPkAILevel, level);
    int notes = 0;
    for (int match = 0; match < 300; ++match) {
      Match().CreateAIPlayer(50, tier);
      Match().StartPkMatch();
      Match().GetTotalAIScore();
      int sum = 0;
      // Death is the loop's one way out, and its marker is tested before it could be added to the
      // sum.
      for (int points; (points = Match().GetPkScore()) != kOpponentDies; ++notes) sum += points;
      EXPECT_EQ(Match().totalScore, sum);
    }
    return notes;
  };
  EXPECT_LT(notesPlayed(1, 1), notesPlayed(2, 1));
  EXPECT_LT(notesPlayed(1, 1), notesPlayed(1, 4));
  EXPECT_LT(notesPlayed(1, 4), notesPlayed(1, 8));
  // A level that the tier does not list still plays.
  EXPECT_GT(notesPlayed(1, 9), 0);
}

TEST_F(Opponent, ChangesLevelAfterTwoLikeResultsInARow) {
  // A stored 0 plays as level 2. A change uses up its streak, so WWW gives 3 and the fourth win 4;
  // level 8 does not rise and level 1 does not fall.
  const struct {
    int from;
    std::string_view results;
    int to;
  } cases[] = {{0, "W", 2},   {0, "WW", 3}, {0, "WWW", 3},  {0, "WWWW", 4}, {0, "WLWLW", 2}, {0, "WLL", 1},
               {0, "LWW", 3}, {8, "WW", 8}, {8, "WWLL", 7}, {1, "LL", 1},   {1, "LLLWW", 2}};
  for (const auto& [from, results, to] : cases) {
    Records().SetRecordDataInt(RecordKey::kPkAILevel, from);
    // Clears the streak that the case before may have left.
    Records().SetRecordDataInt(RecordKey::kPkAIWinCount, 0);
    for (const char result : results) RecordMatch(result == 'W');
    EXPECT_EQ(OpponentLevel(), to) << from << " " << results;
  }
}

TEST_F(Opponent, ShowsAWinRateNearThePlayersAndWithinBounds) {
  // After 4 matches the rate is one of four fixed values. In the cases with 5 or more it lies
  // within 10 points of the player's, cut at 0 and 100: 1 of 50 is 2, shown as 0 to 12.
  EXPECT_THAT(WinRatesAfter(0, 4), ElementsAre(0, 33, 50, 100));
  const struct { int won, played, least, most; } cases[] = {{3, 10, 20, 40}, {5, 5, 90, 100}, {1, 50, 0, 12}};
  for (const auto& [won, played, least, most] : cases) {
    const std::set<int> rates = WinRatesAfter(won, played);
    EXPECT_EQ(*rates.begin(), least);
    EXPECT_EQ(*rates.rbegin(), most);
  }
}

TEST_F(Opponent, IsShownAheadOfAPlayerWhoLost) {
  // A total at or below the player's 1000 becomes 1100; one of 1001 is ahead already and stays.
  for (const auto& [scored, shown] : {std::pair{400, 1100}, {1000, 1100}, {1001, 1001}}) {
    Match().StartPkMatch();
    Match().totalScore = scored;
    Match().Settle(1000);
    EXPECT_EQ(Match().totalScore, shown);
  }
}

TEST(OpponentName, IsAlwaysWellFormedAndSeldomTheSame) {
  std::set<std::string> names;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const std::string name = GenerateSurname(random);
    ASSERT_THAT(name, testing::MatchesRegex("(Mc)?[A-Z][a-z]{3,14}"));
    names.insert(name);
  }
  EXPECT_GT(names.size(), kSeeds * 0.8);
  for (const char* form : {"Mc.*", ".*ski", ".*son", ".*ez"}) {
    EXPECT_THAT(names, testing::Contains(testing::MatchesRegex(form)));
  }
}

}  // namespace
}  // namespace lanefall
