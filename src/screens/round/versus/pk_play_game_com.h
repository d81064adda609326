#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline screens {

// The round screen's panel in a match: both heads and scores, and who leads. It takes the fee, starts play by
// a count-down, and has the opponent play one note for each of the player's.
class PkPlayGameCom : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Refresh();
  Routine ClockGo();
  void OnScoreChanged(int score);
  void ShowScores(int score);
  void ShowOpponentOut();

  Ref<Text> score1_, score2_;
  // The crowns of the player and of the opponent.
  Ref<Node> flag1_, flag2_;
  // The player's part of the bar under the scores.
  Ref<Node> share_;
  bool aiIsDeath_ = false;
};

}  // namespace lanefall::inline screens
