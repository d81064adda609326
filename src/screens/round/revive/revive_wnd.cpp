/*
 * Shows the progress of the interrupted round on a marked bar and slides that bar away from the
 * missed row. The one-time work is done on the first activation: the bar is filled, the round
 * screen's own bar is hidden, and the advertising is requested. Closing hides the banner and,
 * outside a versus match, brings the round screen's bar back.
 */
#include "screens/round/revive/revive_wnd.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/toolkit/button.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "play/versus/pk_mgr.h"
#include "screens/round/hud/marked_bar.h"
#include "screens/round/hud/progress_rules.h"
#include "screens/round/play_game_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

constexpr float kSecondsPerTap = 1;

void ShowRoundScreenBar(bool show) {
  if (PlayGameWnd* window = PlayGameWnd::Find()) window->ShowSlider(show);
}

}  // namespace

void ReviveWnd::OnOpen(const WindowArg&) {
  Get<Button>("BgBtn").onClick.Bind(this, &ReviveWnd::OnBgClick);
  periods_.Add(Get("DailyBlindBoxCountDownPopWnd"),
               [] { return GameDataMgr::Instance().IsDoubleGold() > 0; });
}

void ReviveWnd::OnActive() {
  Window::OnActive();
  periods_.Start(*this);
  // `exchange` returns the old flag, so a later activation only restarts the periods; the slide,
  // the page event and the ad request are not repeated.
  if (std::exchange(isInit_, true)) return;
  ShowProgress();
  ShowRoundScreenBar(false);
  SlideClearOfMissedRow();

  const GameDataMgr& round = GameDataMgr::Instance();
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kIsFirstDeath, 1);
  SdkMgr::SendShuShuEvent(Event_DataType::page_show,
                          {.page = Event_DataPage::revive, .songId = round.playSongData->SongId});
  Get("DailyBlindBoxCountDownPopWnd").SetActive(round.IsDoubleGold() > 0);
  RequestReviveInterstitial();
  banner_.Show();
}

void ReviveWnd::OnClose() {
  if (!PKMgr::Instance().isPking) ShowRoundScreenBar(true);
  banner_.Hide();
}

void ReviveWnd::ShowProgress() {
  const GameLogic& logic = GameLogic::Instance();
  const SongClock clock = SongClock::Now();
  MarkedBar& bar = Get<MarkedBar>("Slider");
  bar.PlaceMarks();
  if (logic.GetGameMode() == GameMode::endless) {
    bar.Light(logic.EndlessNowLevel());
    // In endless mode a pass without a progress value counts as complete. In the other modes an
    // idle clock fills the bar, and otherwise 45 played of a length of 180 gives 0.25.
    bar.SetValue(EndlessProgress(PassProgress(clock).value_or(1), logic.EndlessNowLevel()));
  } else {
    bar.Light(GameDataMgr::Instance().GameStar());
    bar.SetValue(clock.Idle() ? 1 : InverseLerp(0, clock.length, clock.played));
  }
}

void ReviveWnd::SlideClearOfMissedRow() {
  const auto& rows = GameDataMgr::Instance().ItemQueue;
  // Without a first tile there is nothing to clear: the bar stays where it is, and
  // `PointOutUnearned` is not called from here.
  if (rows.empty() || rows.front().empty() || !rows.front().front()) return;
  const float height = UIRoot::GetMainCanvasV2Y();
  const float longSlide = ConfigValue(ConfigEntry::kReviveBarSlideHighRow);
  // Both slides are shares of the canvas height. With a height of 2000 and a high-row share of
  // 0.3, a tile above 1400 sends the bar to -600; a lower one uses the low-row share.
  const bool rowIsHigh = rows.front().front()->Y() > height * (1 - longSlide);
  const float slide = rowIsHigh ? longSlide : ConfigValue(ConfigEntry::kReviveBarSlideLowRow);

  MarkedBar& bar = Get<MarkedBar>("Slider");
  TweenMoveY(bar.GetNode(), -height * slide, ConfigValue(ConfigEntry::kReviveBarSeconds))
      .SetEase(Ease::Linear)
      .OnComplete(&bar, &MarkedBar::PointOutUnearned);
}

// The count-down is kept by `GameLogic`, so a tap shortens it there and closes nothing here.
void ReviveWnd::OnBgClick() { GameLogic::Instance().reviveTime -= kSecondsPerTap; }

}  // namespace lanefall::inline screens
