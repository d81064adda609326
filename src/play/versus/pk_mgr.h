#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "play/versus/score_plan.h"

namespace lanefall::inline play {

// The head-to-head match against a simulated opponent. Both play one song in endless loops with one life; the
// player wins by being in when the opponent drops out, whatever the scores.
//
//   CreateAIPlayer -> StartPkMatch -> TakeFee -> GetPkScore for each hit -> Settle
//                                     and GetTotalAIScore before each loop
class PKMgr : public Singleton<PKMgr> {
 public:
  struct AIPlayer {
    std::string name;
    // As it is shown, "42%".
    std::string winRate;
    // 1 to 8.
    int level = 0;
    // A sprite of the atlas SkinImage.
    std::string headIcon;
    // The match's entry fee, and its tier.
    int reward = 0;
    int pkLevel = 1;
  };

  // Draws the player's own head picture, once and for all.
  void Init() override;
  static std::string OwnHeadIcon();

  // Makes an opponent whose win rate is near the player's.
  void CreateAIPlayer(int rewardCount, int pkLevel);
  void StartPkMatch();
  // Only the first call of a match costs anything.
  void TakeFee();

  // Plans the opponent's next loop of the loaded chart.
  void GetTotalAIScore();
  // Plays the opponent's next note: its points, or `kOpponentDies`, as when the plan is used up.
  int GetPkScore();

  // Ends the match, pays a winner and counts the result. A loser's opponent ends up ahead of `playerScore`.
  void Settle(int playerScore);
  // Leaves any match.
  void ResetPk();

  // A match is running, from its search to its result.
  bool isPking = false;
  // The search has found its opponent.
  bool isMatchOver = false;
  // The opponent has dropped out.
  bool isWin = false;
  // The opponent, and its score so far.
  AIPlayer player;
  int totalScore = 0;

 private:
  Endurance endurance_;
  std::vector<int> scoreList_;
  std::size_t scoreIndex_ = 0;
  bool feeDue_ = false;
};

}  // namespace lanefall::inline play
