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

}  // namespace

LANEFALL_COMPONENT(DailyBlindBoxItemCell);

void DailyBlindBoxItemCell::OnCreate() {
  const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  const bool complete = box.IsComplete(box.BoxDay());

  const Node& cell = GetNode();
  Node& bar = cell.Get("StarProgessSliderBar");
  ShowBoxProgress(bar, box.GetStarCount(box.BoxDay()));
  bar.SetAnchoredPosition(complete ? kBarPlaceWhenComplete : kBarPlace);
  for (const char* name : {"Tip1Text", "IconRedPointImg", "GetBtn"}) cell.Get(name).SetActive(complete);
  cell.Get("Tip2Text").SetActive(!complete);
  cell.Get<Button>("IconBtn").SetInteractable(complete);
  for (const char* name : {"IconBtn", "GetBtn"}) {
    cell.Get<Button>(name).onClick.Bind(this, &DailyBlindBoxItemCell::OnGetBtnClick);
  }
}

void DailyBlindBoxItemCell::OnGetBtnClick() {
  GetNode().Get("IconRedPointImg").SetActive(false);
  SdkMgr::SendShuShuEvent(Event_DataType::click_blindboxreward);
  GlobalFunc::OpenWnd<BlindBoxRewardWnd>();
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

}  // namespace lanefall::inline screens
