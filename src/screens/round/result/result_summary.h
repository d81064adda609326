#pragma once

#include <functional>
#include <string>

#include "economy/coins/round_takings.h"
#include "engine/scene/node.h"

namespace lanefall::inline ui {
class UIResourceBar;
}

namespace lanefall::inline screens {

// The top of the result window: the stars, or the crowns of an endless round, over a card with the song, the
// score, the hits and the coins.
class ResultSummary : public Component {
 public:
  // Draws the finished round, with its stars still to come and its coins not yet in the `counter`.
  void Show(UIResourceBar& counter);
  // The stars land one by one, the score counts up, and the coins fly to the counter.
  void Celebrate();

 private:
  Node& Part(std::string_view name) const { return GetNode().Get(name); }
  void ShowSong() const;
  void ShowReward(int coins) const;

  // The marks earned land one by one, half a second apart.
  Routine ShowResultStar();
  Routine ShowResultCrown();
  Routine LandMarks(std::string kind, int earned, std::function<bool(int mark)> fanfare);
  Routine CountScore();
  Routine BankCoins();
  void FlyGoldRainCoins() const;

  Ref<UIResourceBar> counter_;
  RoundTakings takings_;
  bool endless_ = false;
};

}  // namespace lanefall::inline screens
