#include "screens/shop/blind_box/count_downs.h"

#include "core/round/game_data_mgr.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/coins/round_takings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(DailyBlindBoxClock);
LANEFALL_COMPONENT(DoubleGoldWnd);
LANEFALL_COMPONENT(DailyBlindBoxCountDownPopWndList);

void DailyBlindBoxClock::RefreshText() {
  if (!clockText_) return;
  clockText_->SetText(DailyBlindBoxMgr::Instance().GetDailyBoxEndTime());
  if (refresh_) DailyBlindBoxMgr::Instance().RefreshDailyBox();
}

void DailyBlindBoxClock::Configure(Fields& fields) {
  fields.Read("clockText", clockText_);
  fields.Read("refresh", refresh_);
}

void DoubleGoldWnd::OnCreate() { bg_ = GetNode().Get("CountDownBG/Bg"); }

void DoubleGoldWnd::Update() {
  using Doubling = RoundTakings::Doubling;
  switch (Doubling{GameDataMgr::Instance().IsDoubleGold()}) {
    case Doubling::None:
      return SetActive(false);
    case Doubling::Prop:
      return ShowCountDown(false);
    case Doubling::BlindBox:
      if (const std::string left = DailyBlindBoxMgr::Instance().GetDailyBoxCountDown(); !left.empty()) {
        countDownTime_->SetText(left);
        ShowCountDown(true);
      }
  }
}

void DoubleGoldWnd::ShowCountDown(bool shown) {
  countDownTime_->SetActive(shown);
  bg_->SetActive(shown);
}

void DoubleGoldWnd::Configure(Fields& fields) { fields.Read("countDownTime", countDownTime_); }

void DailyBlindBoxCountDownPopWndList::Update() {
  const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  if (!box.IsDoubleTime()) return SetActive(false);
  countDownText_->SetText(box.GetDailyBoxCountDown());
}

void DailyBlindBoxCountDownPopWndList::Configure(Fields& fields) { fields.Read("countDownText", countDownText_); }

}  // namespace lanefall::inline screens
