/*
 * Redraws the cell from the star count of the box day each time the list shows it, and keeps no
 * state of its own. Whether the count has reached kStarsToComplete decides the red dot, the claim
 * button, the tip and the bar's place. The icon and the claim button share one handler, which
 * opens the reward window.
 */
#include "screens/shop/blind_box/daily_blind_box_item_cell.h"

#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "resources/audio_mgr.h"
#include "screens/shop/blind_box/blind_box_reward_wnd.h"
#include "screens/shop/blind_box/box_progress.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {
namespace {

// The bar makes room for the claim button.
constexpr Vec2 kBarPlace{89, -35.46f}, kBarPlaceWhenComplete{-56, -35.46f};

const DailyBlindBoxMgr& Box() { return DailyBlindBoxMgr::Instance(); }
int BoxDayStars() { return Box().GetStarCount(Box().BoxDay()); }

}  // namespace

LANEFALL_COMPONENT(DailyBlindBoxItemCell);

// The red dot lies on the icon, so that a tap on it is one on the icon.
void DailyBlindBoxItemCell::OnCreate() {
  for (const char* name : {"IconBtn", "GetBtn"})
    GetNode().Get<Button>(name).onClick.Bind(this, &DailyBlindBoxItemCell::OnGetBtnClick);
}

void DailyBlindBoxItemCell::Init() { GetStarCount(); }

void DailyBlindBoxItemCell::GetStarCount() {
  const Node& cell = GetNode();
  const int total = BoxDayStars();
  for (const char* name : {"IconRedPointImg", "GetBtn"}) cell.Get(name).SetActive(false);
  // Without stars only the dot and the claim button are touched; the bar, the tips and the icon
  // button stay as they are.
  if (total <= 0) return;

  const bool complete = total >= DailyBlindBoxMgr::kStarsToComplete;
  cell.Get("IconRedPointImg").SetActive(complete);
  cell.Get("GetBtn").SetActive(complete);
  cell.Get<Button>("IconBtn").SetInteractable(complete);
  // The bar gets the uncapped count: six stars come to 1.65, which is clamped to a full bar.
  ShowBoxProgress(cell.Get("StarProgessSliderBar"), total);
  GetStarChieveGoalRefreshUI(static_cast<float>(complete ? DailyBlindBoxMgr::kStarsToComplete : total));
}

void DailyBlindBoxItemCell::GetStarChieveGoalRefreshUI(float star) {
  const Node& cell = GetNode();
  const bool complete = star >= DailyBlindBoxMgr::kStarsToComplete;
  cell.Get("Tip1Text").SetActive(complete);
  cell.Get("Tip2Text").SetActive(!complete);
  cell.Get("StarProgessSliderBar").SetAnchoredPosition(complete ? kBarPlaceWhenComplete : kBarPlace);
}

void DailyBlindBoxItemCell::OnGetBtnClick() {
  GetNode().Get("IconRedPointImg").SetActive(false);
  // Counted again here, because GetStarCount leaves early on zero stars and then has not set
  // whether the icon takes taps.
  if (BoxDayStars() < DailyBlindBoxMgr::kStarsToComplete) return;
  SdkMgr::SendShuShuEvent(Event_DataType::click_blindboxreward);
  GlobalFunc::OpenWnd<BlindBoxRewardWnd>();
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

}  // namespace lanefall::inline screens
