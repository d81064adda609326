#pragma once

#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// The result list's cell after a round that added stars to the blind box. It shows the box of the day on
// which the round began, and once that is complete it leads to `BlindBoxRewardWnd`.
class DailyBlindBoxItemCell : public ListCell {
 protected:
  void OnCreate() override;

 private:
  void OnGetBtnClick();
};

}  // namespace lanefall::inline screens
