/*
 * Notes a finished round's coins in GameDataMgr and credits them in two parts: PayRound pays the
 * song's share, PayGoldRain the rest. Both take their amounts from TakingsOfRound, which reads
 * what PayRound has noted.
 */
#include "economy/coins/round_takings.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"

namespace lanefall::inline economy {
namespace {

void Credit(int coins) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  if (coins > 0) records.SetGame_Coin(records.Game_Coin() + coins);
}

}  // namespace

void PayRound(int earnedCoins) {
  GameDataMgr& round = GameDataMgr::Instance();
  round.earnedCoins = earnedCoins;
  round.earnedDoubleGold = round.IsDoubleGold();
  const RoundTakings takings = TakingsOfRound();
  // With 50 earned, doubled, and a gold rain of 30, Total is 130: this pays 100 and leaves 30 to
  // PayGoldRain.
  Credit(takings.Total() - takings.goldRain);
}

RoundTakings TakingsOfRound() {
  const GameDataMgr& round = GameDataMgr::Instance();
  const bool rained = round.isFirstTStar && round.gameProcess == 1;
  return {.earned = round.earnedCoins,
          .doubling = RoundTakings::Doubling{round.earnedDoubleGold},
          .goldRain = rained ? round.GoldNum() * ConfigInt(ConfigEntry::kCoinsPerGoldTile) : 0};
}

// Keeps no mark of having paid, so a second call credits the rain again.
void PayGoldRain() { Credit(TakingsOfRound().goldRain); }

}  // namespace lanefall::inline economy
