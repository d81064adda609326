#pragma once

#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// The result list's offer of a head-to-head match of the first tier, with its fee and its prize.
class ResultWndCellPk : public ListCell {
 protected:
  void OnCreate() override;

 private:
  void OnPlayBtnClick();
};

}  // namespace lanefall::inline screens
