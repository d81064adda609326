/*
 * Runs the player's side of a head-to-head match against a made-up opponent. `CreateAIPlayer`
 * comes first, because `StartPkMatch` reads the opponent's tier and level to set `endurance_`,
 * which `GetTotalAIScore` uses to plan the scores. `GetPkScore` then hands these out one by one,
 * and `Settle` closes the match, with `isWin` already set.
 */
#include "play/versus/pk_mgr.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "engine/storage/preferences.h"
#include "play/versus/match_records.h"
#include "play/versus/match_tiers.h"
#include "play/versus/opponent_name.h"

namespace lanefall::inline play {
namespace {

constexpr int kHeadIcons = 6;
constexpr auto kDefaultHeadIcon = "img_tx1";
constexpr std::array kNewcomerWinRates{0, 33, 50, 100};
constexpr int kWinRateSpread = 10;
constexpr int kWinnersLeadPercent = 10;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

std::string DrawHeadIcon() { return fmt::format("img_tx{}", Shared<Random>().Range(1, kHeadIcons + 1)); }

int DrawWinRate() {
  Random& random = Shared<Random>();
  if (MatchesWon() == 0) return random.Pick(kNewcomerWinRates);
  // Stays near the player's own rate: at 95 a draw of 8 gives 103, which the clamp brings back to
  // 100.
  return std::clamp(WinPercent() + random.Range(-kWinRateSpread, kWinRateSpread + 1), 0, 100);
}

}  // namespace

void PKMgr::Init() {
  // An icon once drawn is kept for good.
  if (!Records().GetRecordDataStr(RecordKey::kPkHeadIcon).empty()) return;
  Records().SetRecordDataStr(RecordKey::kPkHeadIcon, DrawHeadIcon());
}

std::string PKMgr::OwnHeadIcon() {
  return Records().GetRecordDataStr(RecordKey::kPkHeadIcon, 0, kDefaultHeadIcon);
}

void PKMgr::CreateAIPlayer(int rewardCount, int pkLevel) {
  player = {.name = GenerateSurname(Shared<Random>()),
            .winRate = fmt::format("{}%", DrawWinRate()),
            .level = OpponentLevel(),
            .headIcon = DrawHeadIcon(),
            .reward = rewardCount,
            .pkLevel = pkLevel};
}

void PKMgr::StartPkMatch() {
  isPking = feeDue_ = true;
  isWin = isMatchOver = false;
  totalScore = 0;
  scoreIndex_ = 0;
  const std::optional<int> stretch = DeathStretch(player.pkLevel, player.level);
  // Without a listed stretch, `death` is 0 and `deathUpLevel` keeps its value from before.
  endurance_ = {.death = stretch.value_or(0), .deathUpLevel = stretch.value_or(endurance_.deathUpLevel)};
}

void PKMgr::TakeFee() {
  // The exchange clears the flag as it reads it, so a second call takes nothing.
  if (std::exchange(feeDue_, false)) Records().SetGame_Coin(Records().Game_Coin() - player.reward);
}

void PKMgr::GetTotalAIScore() {
  const int greatChance = GreatChance(player.pkLevel, player.level).value_or(0);
  scoreList_ = PlanScores(GameDataMgr::Instance().songNoteData, player.level, greatChance, endurance_,
                          Shared<Random>());
  scoreIndex_ = 0;
}

int PKMgr::GetPkScore() {
  if (scoreIndex_ >= scoreList_.size()) return kOpponentDies;
  const int points = scoreList_[scoreIndex_++];
  // A negative entry is returned as it is but does not lower the total.
  totalScore += std::max(points, 0);
  return points;
}

void PKMgr::Settle(int playerScore) {
  // Leaves `isWin` and `totalScore` alone, so both can still be read below.
  ResetPk();
  Preferences::Transaction together(Shared<Preferences>());
  RecordMatch(isWin);
  if (isWin) {
    // The prize is twice the fee: 100 paid and 200 won leave the player 100 up.
    Records().SetGame_Coin(Records().Game_Coin() + PrizeForFee(player.reward));
  } else if (playerScore >= totalScore) {
    // A lost match must not show the player ahead: at 250 points the opponent's total becomes 275.
    totalScore = playerScore + playerScore * kWinnersLeadPercent / 100;
  }
}

void PKMgr::ResetPk() {
  isPking = feeDue_ = false;
  isMatchOver = true;
  scoreIndex_ = 0;
}

}  // namespace lanefall::inline play
