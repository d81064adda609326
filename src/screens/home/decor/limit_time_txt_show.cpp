/*
 * Each time the node is enabled, a routine rewrites the remaining time until the free period stops
 * running, then hides the node and tells listeners. A click on the node's button opens the free
 * period's window.
 */
#include "screens/home/decor/limit_time_txt_show.h"

#include "core/records/data_manager.h"
#include "economy/songs/free_period.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "screens/shop/gift/limit_time_free_wnd.h"

namespace lanefall::inline screens {
namespace {

constexpr double kTickSeconds = 0.1;

}  // namespace

LANEFALL_COMPONENT(LimitTimeTxtShow);

void LimitTimeTxtShow::Configure(Fields& fields) { fields.Read("timeTxt", timeTxt_); }

void LimitTimeTxtShow::OnCreate() {
  if (Button* openBtn = GetNode().GetComponent<Button>())
    openBtn->onClick.Bind(this, &LimitTimeTxtShow::OnOpenBtnClick);
}

void LimitTimeTxtShow::OnOpenBtnClick() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  GlobalFunc::OpenWnd<LimitTimeFreeWnd>();
}

Routine LimitTimeTxtShow::CountDown() {
  while (DataManager::IsLimitTimeDuring()) {
    if (timeTxt_) timeTxt_->SetText(FreePeriodText(FreePeriodLeft()));
    co_await RealSeconds(kTickSeconds);
  }
  // Enabling the node outside a period skips the loop, so it is hidden and `onEnded` is raised
  // then too.
  SetActive(false);
  onEnded.Raise();
}

}  // namespace lanefall::inline screens
