/*
 * Checks how props are unlocked by stars, given, explained by a guide and used up in a round.
 * PropsMgr reads stars and times from the records, and StatGameUseProp carries the chosen prop
 * into the round held by GameDataMgr. Restarting shows what is remembered between runs.
 */
#include "economy/props/props_mgr.h"

#include "core/en_us.h"
#include "core/round/game_data_mgr.h"
#include "core/time/calendar.h"
#include "economy/earned_bonuses.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

// The props unlock at 3, 9 and 15 stars.
class PropsTest : public CoreTest {
 protected:
  // The getters below return rows of the prop table by id, in the order of unlocking.
  static PropsMgr& Props() { return PropsMgr::Instance(); }
  static const PropData* Life() { return PropDataManager::Instance().GetItem(1); }
  static const PropData* Speed() { return PropDataManager::Instance().GetItem(2); }
  static const PropData* Coins() { return PropDataManager::Instance().GetItem(3); }
};

TEST_F(PropsTest, StarsUnlockEachWithOneGiftAndOneGuide) {
  Records().SetGame_Star(2);
  EXPECT_FALSE(Props().IsPropUnlock());
  // Zero means that no guide is due.
  EXPECT_EQ(Props().GetPropGuide(), 0);

  Records().SetGame_Star(9);
  EXPECT_TRUE(Props().IsPropUnlock());
  Restart();
  // Asked again after a restart, the check must not hand out the gifts a second time, so the
  // counts stay at 2.
  Props().IsPropUnlock();
  EXPECT_EQ(Props().GetPropsCount(Life()), 2);
  EXPECT_EQ(Props().GetPropsCount(Speed()), 2);
  EXPECT_FALSE(Props().IsPropsUnlock(Coins()));

  // The guide is for prop 2, although prop 1 is unlocked too. Once it is over, none is left until
  // prop 3 unlocks.
  EXPECT_EQ(Props().GetPropGuide(), 2);
  Props().SetPropGuideOver(2);
  EXPECT_EQ(Props().GetPropGuide(), 0);
  Records().SetGame_Star(15);
  EXPECT_EQ(Props().GetPropGuide(), 3);
}

TEST_F(PropsTest, LivesAreSpentByMissesAndTheOthersByStarting) {
  Provide<RoundBonuses>(std::make_unique<EarnedBonuses>());
  Records().SetGame_Star(15);
  GameDataMgr& round = GameDataMgr::Instance();
  round.Init();
  Props().GetProps(Life(), 3);
  Props().UseProps(Life());
  Props().StatGameUseProp();
  // Three life props on top of the one life of a plain round.
  EXPECT_EQ(round.Hp(), 4);
  // Losing lives is what spends the props: with 2 lives left, one prop remains.
  round.SetHp(2);
  EXPECT_EQ(Props().GetPropsCount(Life()), 1);

  // The last coin prop still counts in the round that spent it.
  Props().GetProps(Coins(), 1);
  Props().UseProps(Coins());
  Props().StatGameUseProp();
  EXPECT_EQ(Props().GetPropsCount(Coins()), 0);
  EXPECT_EQ(round.IsDoubleGold(), 2);
  // No life prop was chosen this time, so the round has its single life again.
  EXPECT_EQ(round.Hp(), 1);
}

// Its guide waits too, for a time when a tap can double the coins, and lets an earlier one go first.
TEST_F(PropsTest, CoinPropIsRefusedWhileCoinsCountDouble) {
  Records().SetGame_Star(15);
  // A final time equal to now is still within the period of double coins; by 11:00 it is over.
  Records().SetRecordDataStr(RecordKey::kDailyFinalTime, EnUs::DateTime(LocalNow()));
  Props().UseProps(Speed());
  Props().UseProps(Coins());
  // The refused choice leaves the earlier one in place.
  EXPECT_EQ(Props().UsingProp(), Speed());

  EXPECT_EQ(Props().GetPropGuide(), 2);
  Props().SetPropGuideOver(2);
  EXPECT_EQ(Props().GetPropGuide(), 0);
  SetNow("2026-06-15T11:00:00");
  EXPECT_EQ(Props().GetPropGuide(), 3);
}

}  // namespace
}  // namespace lanefall
