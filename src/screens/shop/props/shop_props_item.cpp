/*
 * Draws one prop's row and sells its pack. The list hands the cell a prop through Show, possibly
 * another one each time, so Refresh sets every part anew for the locked and the unlocked state
 * alike. The buy button does not redraw the row itself: that happens when PropsMgr signals a
 * change of this prop.
 */
#include "screens/shop/props/shop_props_item.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "resources/sprite_mgr.h"
#include "screens/home/shortfall/no_enough_coin_wnd2.h"
#include "screens/shop/props/prop_purchase.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

namespace {

constexpr Color kUnlockedTint{1, 1, 1, 1};
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kToastSeconds = 1;

}  // namespace

LANEFALL_COMPONENT(ShopPropsItem);

// Has to run before OnCreate, which already uses buyItemBtn_.
void ShopPropsItem::Configure(Fields& fields) {
  fields.Read("mask", mask_);
  fields.Read("itemUnlockRoot", itemUnlockRoot_);
  fields.Read("itemLockRoot", itemLockRoot_);
  fields.Read("unlockGuideEffect", unlockGuideEffect_);
  fields.Read("getEffect", getEffect_);
  fields.Read("icon", icon_);
  fields.Read("shopBlackIcon", shopBlackIcon_);
  fields.Read("itemName", itemName_);
  fields.Read("itemDes", itemDes_);
  fields.Read("itemNum", itemNum_);
  fields.Read("needNum", needNum_);
  fields.Read("packSize", packSize_);
  fields.Read("price", price_);
  fields.Read("buyItemBtn", buyItemBtn_);
}

void ShopPropsItem::OnCreate() {
  buyItemBtn_->onClick.Bind(this, &ShopPropsItem::OnBuyItemBtnClick);
  PropsMgr::Instance().onPropChanged.Bind(this, &ShopPropsItem::OnPropsChanged);
}

void ShopPropsItem::Show(const PropData& prop) {
  // Keeps the address and not a copy, so the row must outlive its use in this cell.
  data_ = &prop;
  GetNode().SetName("Prop" + std::to_string(prop.Id));
  // A cell that showed another prop before must not carry that prop's effect over.
  getEffect_->SetActive(false);
  Refresh();
}

void ShopPropsItem::Refresh() {
  const PropsMgr& props = PropsMgr::Instance();
  const bool unlocked = props.IsPropsUnlock(data_);
  mask_->SetActive(!unlocked);
  itemLockRoot_->SetActive(!unlocked);
  itemUnlockRoot_->SetActive(unlocked);
  icon_->SetSprite(SpriteMgr::Instance().GetSprite("PlayingSprite", data_->PropRes));
  // Copied from icon_, so it must follow the line that sets it; the tint below goes to icon_
  // alone.
  shopBlackIcon_->SetSprite(icon_->GetSprite());
  icon_->SetColor(unlocked ? kUnlockedTint : kLockedTint);
  SetLocalizedText(*itemName_, data_->PropName);
  SetLocalizedText(*itemDes_, data_->PropDescription);
  itemNum_->SetNumber(props.GetPropsCount(data_));
  needNum_->SetNumber(props.GetPropUnlockNeedStar(data_));
  packSize_->SetText("+" + std::to_string(data_->CoinSum));
  price_->SetNumber(data_->Price);

  RecordDataMgr& records = RecordDataMgr::Instance();
  // The record is kept per prop, under its Id. It is written as soon as the effect is shown, so
  // the next Refresh, even one after a purchase, turns the effect off.
  const bool isNew = unlocked && records.GetRecordDataInt(RecordKey::kPropShopGuide, data_->Id) == 0;
  unlockGuideEffect_->SetActive(isNew);
  if (isNew) records.SetRecordDataInt(RecordKey::kPropShopGuide, 1, data_->Id);
}

void ShopPropsItem::OnBuyItemBtnClick() {
  // Compares what is held before the purchase: with a limit of 10, a player who holds 9 can still
  // buy a pack of 3 and end with 12.
  if (PropsMgr::Instance().GetPropsCount(data_) >= data_->SumLimit)
    return UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("proptoast2"), kToastSeconds);
  if (!BuyPropPack(*data_, "toolshop")) GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
}

void ShopPropsItem::OnPropsChanged(const PropData* prop) {
  // Rows are compared by address, so the signal must carry the same table row that Show received.
  // An inactive cell skips the work.
  if (prop != data_ || !IsActiveAndEnabled()) return;
  Refresh();
  getEffect_->SetActive(false);
  getEffect_->SetActive(true);
}

}  // namespace lanefall::inline screens
