#include "screens/shop/blind_box/count_downs.h"

#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/base/clock.h"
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

// The prop comes first: it is the case that stays on screen during play, and it needs no look at the clock.
void DoubleGoldWnd::Update() {
  if (PropsMgr::Instance().GetPropEffect(PropType::Gold) > 0) return ShowCountDown(false);
  const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  if (!box.IsDoubleTime()) return SetActive(false);
  if (const std::string left = box.GetDailyBoxCountDown(); !left.empty()) {
    countDownTime_->SetText(left);
    ShowCountDown(true);
  }
}

void DoubleGoldWnd::ShowCountDown(bool shown) {
  countDownTime_->SetActive(shown);
  bg_->SetActive(shown);
}

void DoubleGoldWnd::Configure(Fields& fields) { fields.Read("countDownTime", countDownTime_); }

void DailyBlindBoxCountDownPopWndList::OnEnable() {
  timer_ = 0;
  OnDailyDownBoxCountDown();
  Update();
}

// The end of the period is looked for in every frame, and the text moves on once a second.
void DailyBlindBoxCountDownPopWndList::Update() {
  if (!DailyBlindBoxMgr::Instance().IsDoubleTime()) return SetActive(false);
  if ((timer_ += Shared<Clock>().DeltaTime()) < 1) return;
  timer_ = 0;
  OnDailyDownBoxCountDown();
}

std::string DailyBlindBoxCountDownPopWndList::OnDailyDownBoxCountDown() {
  std::string text = DailyBlindBoxMgr::Instance().GetDailyBoxCountDown();
  countDownText_->SetText(text);
  return text;
}

void DailyBlindBoxCountDownPopWndList::Configure(Fields& fields) {
  fields.Read("countDownText", countDownText_);
}

}  // namespace lanefall::inline screens
