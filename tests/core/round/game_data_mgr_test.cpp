/*
 * Drives the state of one round through GameDataMgr: lives, combo, stars and the source of doubled
 * coins. A fake RoundBonuses is provided when the game starts and Init() then resets the round, so
 * each test begins with 3 lives and no bonus.
 */
#include "core/round/game_data_mgr.h"

#include "support/core_test.h"

namespace lanefall {
namespace {

struct Bonuses : RoundBonuses {
  int ExtraLives() override { return lives; }
  void RemoveExtraLives(int count) override { lives -= count; }
  bool IsDoubleCoinPropInUse() override { return coinProp; }
  bool IsDoubleTime() override { return doubleTime; }

  int lives = 0;
  bool coinProp = false;
  bool doubleTime = false;
};

class RoundStateTest : public CoreTest {
 protected:
  void OnStarted() override {
    // Provide takes ownership of the fake; this pointer only lets a test change its answers.
    bonuses = static_cast<Bonuses*>(&Provide<RoundBonuses>(std::make_unique<Bonuses>()));
    Round().songNoteData.resize(1);
    Round().Init();
  }
  static GameDataMgr& Round() { return GameDataMgr::Instance(); }

  Bonuses* bonuses = nullptr;
};

TEST_F(RoundStateTest, ThePropsLivesGoFirstAndTheLastOneEndsTheRound) {
  Object listener;
  std::string heard;
  Round().OnHpChanged.Bind(&listener, [&](int hp) { heard += std::to_string(hp); });
  Round().OnGameOver.Bind(&listener, [&] { heard += " over"; });
  Round().OnDeath.Bind(&listener, [&] { heard += " death"; });
  bonuses->lives = 2;

  // 3 is the current value and -1 is below zero, so neither is announced.
  for (const int ignored : {3, -1}) Round().SetHp(ignored);
  Round().SetHp(2);
  EXPECT_EQ(bonuses->lives, 1);
  Round().SetHp(4);
  EXPECT_EQ(bonuses->lives, 1);
  // A drop from 4 to 1 still costs a single extra life.
  Round().SetHp(1);
  EXPECT_EQ(bonuses->lives, 0);
  Round().SetHp(0);
  EXPECT_EQ(heard, "2410 over death");
}

TEST_F(RoundStateTest, AResetClearsTheRoundWithoutSpendingTheProp) {
  Round().SetHp(3);
  Round().SetCombo(7);
  Round().SetCombo(0);
  Round().SetGameStar(5);
  EXPECT_EQ(Round().largsetCombo, 7);
  // Stars stop at 3.
  EXPECT_EQ(Round().GameStar(), 3);

  bonuses->lives = 2;
  Round().Init();
  EXPECT_EQ(bonuses->lives, 2);
  EXPECT_EQ(Round().Hp(), 3);
  EXPECT_EQ(Round().largsetCombo, 0);
  EXPECT_EQ(Round().GameStar(), 0);
}

TEST_F(RoundStateTest, TheBlindBoxDoublesCoinsAheadOfTheProp) {
  // The number tells which source doubles the coins and is no multiplier: 0 for none, 2 for the
  // prop, 1 for the blind box.
  EXPECT_EQ(Round().IsDoubleGold(), 0);
  bonuses->coinProp = true;
  EXPECT_EQ(Round().IsDoubleGold(), 2);
  bonuses->doubleTime = true;
  EXPECT_EQ(Round().IsDoubleGold(), 1);
}

}  // namespace
}  // namespace lanefall
