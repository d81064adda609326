#include "screens/shop/gift/limit_time_free_wnd.h"

#include "core/records/data_manager.h"
#include "economy/songs/free_period.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

void LimitTimeFreeWnd::OnOpen(const WindowArg&) {
  Get<Button>("CloseBtn").onClick.Bind(this, &LimitTimeFreeWnd::OnOkBtnClick);
  SdkMgr::SendPageShow(Event_DataPage::show_freeplay);
  StartRoutine(CountDown());
}

Routine LimitTimeFreeWnd::CountDown() {
  while (RefreshTime()) co_await Seconds(1);
  Close();
}

// A clock put back before the start leaves the period still to come: the window waits for it without a time.
bool LimitTimeFreeWnd::RefreshTime() {
  if (DataManager::IsLimitTimeOver()) return false;
  const auto left = FreePeriodLeft();
  Get("TimeRoot").SetActive(left.count() > 0);
  if (left.count() > 0) Get<Text>("TimeRoot/TimeTxt").SetText(FreePeriodText(left));
  return true;
}

void LimitTimeFreeWnd::OnOkBtnClick() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  ResultWnd* result = ResultWnd::Find();
  if (result && std::exchange(result->CanShowLimitWnd, false)) result->CheckMusicNoteShow();
  Close();
}

}  // namespace lanefall::inline screens
