#pragma once

#include "core/ports.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"

namespace lanefall::inline economy {

// Answers the round state's questions from the props and the blind box.
class EarnedBonuses : public RoundBonuses {
 public:
  int ExtraLives() override { return PropsMgr::Instance().GetPropEffect(PropType::Hp); }
  void RemoveExtraLives(int count) override { PropsMgr::Instance().RemoveProps(PropType::Hp, count); }
  bool IsDoubleCoinPropInUse() override { return PropsMgr::Instance().GetPropEffect(PropType::Gold) > 0; }
  bool IsDoubleTime() override { return DailyBlindBoxMgr::Instance().IsDoubleTime(); }
};

}  // namespace lanefall::inline economy
