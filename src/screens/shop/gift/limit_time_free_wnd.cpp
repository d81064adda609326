#include "screens/shop/gift/limit_time_free_wnd.h"

#include <fmt/format.h>

#include "core/records/data_manager.h"
#include "core/time/calendar.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds TimeLeft() {
  return DataManager::DailyLimitTimeFreeSongTime() + 1min * DataManager::LimitTimeMinutes() - LocalNow();
}

}  // namespace

void LimitTimeFreeWnd::OnOpen(const WindowArg&) {
  Get<Button>("CloseBtn").onClick.Bind(this, &LimitTimeFreeWnd::OnOkBtnClick);
  SdkMgr::SendPageShow(Event_DataPage::show_freeplay);
  StartRoutine(CountDown());
}

Routine LimitTimeFreeWnd::CountDown() {
  for (auto left = TimeLeft(); left > 0s; left = TimeLeft()) {
    Get<Text>("TimeRoot/TimeTxt").SetText(fmt::format("{:02}m{:02}s", left / 1min % 60, left / 1s % 60));
    co_await Seconds(1);
  }
  Close();
}

void LimitTimeFreeWnd::OnOkBtnClick() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  ResultWnd* result = ResultWnd::Find();
  if (result && std::exchange(result->CanShowLimitWnd, false)) result->CheckMusicNoteShow();
  Close();
}

}  // namespace lanefall::inline screens
