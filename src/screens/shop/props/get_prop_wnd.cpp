/*
 * Sells a pack of the prop that the window was opened with, for coins or for a rewarded ad. Both
 * ways end in ShowPurchase, which redraws the count and replays the effect: the coin button calls
 * it directly, the ad through OnAdRewarded. propData_ is set once in OnOpen and may be null, so
 * Refresh and both buying buttons check it first.
 */
#include "screens/shop/props/get_prop_wnd.h"

#include "core/language/language_manager.h"
#include "economy/props/props_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/sprite_mgr.h"
#include "screens/shop/props/prop_purchase.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

namespace {

constexpr auto kPage = "addtool";
constexpr float kToastSeconds = 1;

}  // namespace

void GetPropWnd::OnOpen(const WindowArg& arg) {
  propData_ = arg.As<PropData>();
  AddItem<UIResourceBar>(WndObject(), 1);
  Get<Button>("Med/UnlockByCoinBtn").onClick.Bind(this, &GetPropWnd::OnCoinBtnClick);
  Get<Button>("Med/UnlockByAd").onClick.Bind(this, &GetPropWnd::OnAdBtnClick);
  Get<Button>("Med/CloseBtn").onClick.Bind(this, &GetPropWnd::OnCloseBtnClick);
}

void GetPropWnd::OnActive() {
  Window::OnActive();
  banner_.Show();
  Refresh();
}

void GetPropWnd::Refresh() {
  if (!propData_) return;
  SetLocalizedText(Get<Text>("Panel/Title"), propData_->PropName);
  SetLocalizedText(Get<Text>("Med/des"), propData_->PropDescription);
  Get<Image>("Med/PropIcon").SetSprite(SpriteMgr::Instance().GetSprite("PlayingSprite", propData_->PropRes));
  Get<Text>("Med/NumBg/NumText").SetNumber(PropsMgr::Instance().GetPropsCount(propData_));
  Get<Text>("Med/UnlockByCoinBtn/BtnBg/Num").SetNumber(propData_->Price);
  // The two packs have sizes of their own: with CoinSum 3 and AdvSum 1 the buttons read "+3" and
  // "+1".
  Get<Text>("Med/UnlockByCoinBtn/Pack/Text").SetText("+" + std::to_string(propData_->CoinSum));
  Get<Text>("Med/UnlockByAd/Pack/Text").SetText("+" + std::to_string(propData_->AdvSum));
}

void GetPropWnd::ShowPurchase() {
  Refresh();
  Node& effect = Get("Med/NumBg/1100");
  // Switched off first, so that the effect starts anew when it is still on from an earlier
  // purchase.
  effect.SetActive(false);
  effect.SetActive(true);
}

void GetPropWnd::OnCoinBtnClick() {
  if (!propData_) return;
  if (BuyPropPack(*propData_, kPage)) return ShowPurchase();
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("not_enough_diamond"), kToastSeconds, 0,
                               ToastType::shop);
}

void GetPropWnd::OnAdBtnClick() {
  if (!propData_) return;
  // The tap is reported here, and the request below carries reportClick = false. The events name
  // kPage, while the request goes under the shop's page.
  SdkMgr::SendShuShuEvent(Event_DataType::click_toolvideobtn, {.page = kPage, .tool = propData_->Id});
  // The props are the player's also when they have closed the window before the reward came.
  const AdGrant props = [propId = propData_->Id](const AdAnalticData& request) {
    // Looked up again by id, so the callback holds neither the window nor a row. A row that is
    // gone grants nothing and reports nothing.
    const PropData* prop = PropDataManager::Instance().GetItem(propId);
    if (!prop) return Granted::Nothing;
    SdkMgr::SendShuShuEvent(Event_DataType::addtool_success,
                            {.page = kPage, .tool = prop->Id, .cost = EventCost::video});
    PropsMgr::Instance().GetProps(prop, prop->AdvSum);
    ReportAdUnlock(request);
    return Granted::Given;
  };
  RequestRewardedAd({this, props}, {.type = AdType::NoEnoughCoin,
                                    .page = Event_DataPage::shop,
                                    .situation = AdSituation::PropsOrCoins,
                                    .position = UMengHelper::kAddProp,
                                    .reportClick = false});
}

// Ignores whether the request was the latest, since this only redraws; the grant above is what
// adds the props.
void GetPropWnd::OnAdRewarded(bool) { ShowPurchase(); }

}  // namespace lanefall::inline screens
