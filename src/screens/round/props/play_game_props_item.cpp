/*
 * Draws one prop's card from PropsMgr and turns a tap into a request to PropsMgr, a toast or a
 * window. Refresh has to hand over the prop first; until then Redraw returns at once, though
 * OnEnable may already call it. The tap handler does not touch the card's look, which follows from
 * onPropChanged.
 */
#include "screens/round/props/play_game_props_item.h"

#include "core/const.h"
#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/sprite_mgr.h"
#include "screens/shop/props/get_prop_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr float kToastSeconds = 1;

}  // namespace

LANEFALL_COMPONENT(PlayGamePropsItem);

void PlayGamePropsItem::OnCreate() {
  GetNode().Require<Button>().onClick.Bind(this, &PlayGamePropsItem::OnItemBtnClick);
  // The handler does not ask which prop changed: each card simply reads its whole state again.
  PropsMgr::Instance().onPropChanged.Bind(this, &PlayGamePropsItem::Redraw);
}

void PlayGamePropsItem::OnEnable() {
  // Hands out a first gift that is due, before the stock is shown.
  PropsMgr::Instance().IsPropUnlock();
  Redraw();
}

void PlayGamePropsItem::Refresh(const PropData& prop) {
  // Keeps the address and no copy, so the prop must outlive the card.
  prop_ = &prop;
  GetNode().Get<Image>("Icon").SetSprite(SpriteMgr::Instance().GetSprite(Const::PlayingSprite, prop.PropRes));
  SetLocalizedText(GetNode().Get<Text>("Name"), prop.PropName);
  Redraw();
}

void PlayGamePropsItem::Redraw() {
  if (!prop_) return;
  const PropsMgr& props = PropsMgr::Instance();
  const bool unlocked = props.IsPropsUnlock(prop_);
  const bool inUse = props.IsUseProps(prop_);
  const int stock = props.GetPropsCount(prop_);
  Node& card = GetNode();
  card.Get("LockMask").SetActive(!unlocked);
  card.Get("LockBg").SetActive(!unlocked);
  // An unlocked prop with 2 in stock shows the number, or the selection once it is in use; with 0
  // in stock it shows the add sign.
  card.Get("SelectBg").SetActive(unlocked && inUse);
  card.Get("AddBg").SetActive(unlocked && stock == 0);
  card.Get("NumBg").SetActive(stock > 0 && !inUse);
  card.Get<Text>("NumText").SetNumber(stock);
}

void PlayGamePropsItem::OnItemBtnClick() {
  PropsMgr& props = PropsMgr::Instance();
  if (!props.IsPropsUnlock(prop_)) {
    return UIRoot::Instance().ShowToast(std::to_string(props.GetPropUnlockNeedStar(prop_)), kToastSeconds, 0,
                                        ToastType::star, LanguageManager::GetValidatedString("proptoast1"));
  }
  const bool inStock = props.GetPropsCount(prop_) > 0;
  // Dropping comes before the analytics, so a tap that puts the prop back sends neither event.
  if (inStock && props.IsUseProps(prop_)) return props.CancelProps();

  SdkMgr::SendShuShuEvent(Event_DataType::click_tool, {.tool = prop_->Id});
  if (!inStock) return GlobalFunc::OpenWnd<GetPropWnd>(prop_);
  SdkMgr::SendShuShuEvent(Event_DataType::show_addtool, {.tool = prop_->Id});
  props.UseProps(prop_);
}

}  // namespace lanefall::inline screens
