#pragma once

#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// The result list's cell after a round that added stars to the blind box. It shows the box of the day on
// which the round began, and once that is complete it leads to `BlindBoxRewardWnd`. The list grants the
// double-coin period itself, since on a short screen this cell may never be scrolled into view.
class DailyBlindBoxItemCell : public ListCell {
 public:
  // The list calls it each time it shows the cell.
  void Init();

 protected:
  void OnCreate() override;

 private:
  // Draws the box day's stars, and then the goal that they have reached.
  void GetStarCount();
  // Four or more stars show the box as complete, with the bar moved aside for the claim button.
  void GetStarChieveGoalRefreshUI(float star);
  void OnGetBtnClick();
};

}  // namespace lanefall::inline screens
