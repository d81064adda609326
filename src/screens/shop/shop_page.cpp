/*
 * Runs the shop's two tabs and the buttons for the previewed skin. RefreshUI shows the root of the
 * current tab and fills it; on the skin tab it also makes the worn skin the preview.
 * OnPreviewSkinChange leads to RrefreshSkinData, which picks the button to show. The coin, ad and
 * wear buttons take their skin from RoleSkinMgr's preview, so the page keeps none of its own.
 */
#include "screens/shop/shop_page.h"

#include "core/records/record_data_mgr.h"
#include "economy/props/props_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "resources/audio_mgr.h"
#include "resources/sounds.h"
#include "screens/home/cards/unlock_song.h"
#include "screens/home/shortfall/no_enough_coin_wnd.h"
#include "services/ads/ad_requests.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(ShopPage);

void ShopPage::Configure(Fields& fields) {
  fields.Read("shopWndList", shopWndList_);
  fields.Read("shopPropsList", shopPropsList_);
  fields.Read("albumPackageList", albumPackageList_);
  fields.Read("shopTag1", shopTag1_);
  fields.Read("shopTag2", shopTag2_);
  fields.Read("adBtn", adBtn_);
  fields.Read("coinBtn", coinBtn_);
  fields.Read("useBtn", useBtn_);
  fields.Read("inuseBtn", inuseBtn_);
  fields.Read("lockedHint", lockedHint_);
  fields.Read("sceneRoot", sceneRoot_);
  fields.Read("propRoot", propRoot_);
  fields.Read("unlockEffect", unlockEffect_);
  fields.Read("coinUnlockNum", coinUnlockNum_);
}

void ShopPage::OnCreate() {
  shopTag1_->onClick.Bind(this, &ShopPage::OnTagButton1Click);
  shopTag2_->onClick.Bind(this, &ShopPage::OnTagButton2Click);
  adBtn_->onClick.Bind(this, &ShopPage::OnAdBtnClick);
  coinBtn_->onClick.Bind(this, &ShopPage::OnCoinBtnClick);
  useBtn_->onClick.Bind(this, &ShopPage::OnUseBtnClick);
}

void ShopPage::OnEnable() {
  // Checked at each enabling, so the tab can appear once the player has unlocked props.
  shopTag2_->SetActive(PropsMgr::ChannelHasProps() && PropsMgr::Instance().IsPropUnlock());
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &ShopPage::OnSkinChange);
  // On the first enabling isInit_ is still false, and OnStart does the refresh instead.
  if (isInit_) RefreshUI();
}

// The first refresh waits until the lists under the page have been created.
void ShopPage::OnStart() {
  RefreshUI();
  isInit_ = true;
}

void ShopPage::OnDisable() {
  // Undoes the Bind of OnEnable. Find may give null, in which case there is nothing to unbind
  // from.
  if (RoleSkinMgr* skins = RoleSkinMgr::Find()) skins->OnPreviewSkinChange.Unbind(this);
}

void ShopPage::ShowTab(ShopTag tab) {
  // The exchange stores the new tab and returns the old one, so a tap on the tab already in view
  // refreshes nothing and keeps the current preview.
  if (std::exchange(shopTag_, tab) != tab) RefreshUI();
}

void ShopPage::RefreshUI() {
  const bool showsSkins = shopTag_ == ShopTag::scene;
  shopTag1_->GetNode().Get("On").SetActive(showsSkins);
  shopTag2_->GetNode().Get("On").SetActive(!showsSkins);
  sceneRoot_->SetActive(showsSkins);
  propRoot_->SetActive(!showsSkins);
  showsSkins ? RefreshSkins() : RefreshProps();
}

void ShopPage::RefreshSkins() {
  const SkinData* worn = RoleSkinMgr::Instance().WornSkin();
  if (!worn) return;
  // Each refresh of this tab returns the preview to the worn skin; one that was only being looked
  // at is dropped.
  RoleSkinMgr::Instance().SetPreviewSkinId(worn->SkinId);
  const bool inJapan = RecordDataMgr::Instance().IsInTargetIp("JP");
  // The pointer to member chooses which column of the row gives the order.
  shopWndList_->InitData(RoleSkinMgr::SortedSkins(inJapan ? &SkinData::SortIdJP : &SkinData::SortId));
}

void ShopPage::RefreshProps() {
  // Without props in this channel only the albums below are filled.
  if (PropsMgr::ChannelHasProps()) shopPropsList_->Init(PropsMgr::SortedProps());
  albumPackageList_->GetNode().SetHeight(AlbumPackageList::Height());
  albumPackageList_->InitData();
}

void ShopPage::OnSkinChange(int /*skinId*/) { RrefreshSkinData(); }

void ShopPage::RrefreshSkinData() {
  const RoleSkinMgr& skins = RoleSkinMgr::Instance();
  const SkinData* skin = skins.PreviewSkin();
  if (!skin) return;

  const bool worn = skins.IsSelectSkinId(skin);
  // A worn skin never counts as locked here, which keeps the cases below apart.
  const bool locked = !worn && skins.IsLocked(*skin);
  const SkinOffer offer = OfferOf(*skin);
  // Exactly one of these five shows. A worn skin gets inuseBtn_, an owned one useBtn_; a locked
  // one gets the coin button, the ad button, or the hint when its offer is neither. A new kind of
  // offer therefore falls to the hint until it has a button.
  inuseBtn_->SetActive(worn);
  useBtn_->SetActive(!worn && !locked);
  coinBtn_->SetActive(locked && offer == SkinOffer::Coins);
  adBtn_->SetActive(locked && offer == SkinOffer::Ad);
  lockedHint_->SetActive(locked && offer != SkinOffer::Coins && offer != SkinOffer::Ad);
  coinUnlockNum_->SetNumber(skin->ConsumptionNumber);
}

void ShopPage::OnCoinBtnClick() {
  RoleSkinMgr& skins = RoleSkinMgr::Instance();
  const SkinData* skin = skins.PreviewSkin();
  // A skin that is no longer locked stops here, before any coins are asked for.
  if (!skin || !skins.IsLocked(*skin)) return;
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  // A failed purchase leaves at this point, so the reports and the effect below belong to
  // successful ones only.
  if (!skins.BuyWithCoins(*skin)) return GlobalFunc::OpenWnd<NoEnoughCoinWnd>(skin);

  SdkMgr::SendButtonClick(Event_DataPage::shop, AnalyticDataHelper::ButtonId_CoinUnlock);
  SdkMgr::SendShuShuEvent(Event_DataType::coinunlock_success, {{"page", "shop"}, {"skin_id", skin->SkinId}});
  Celebrate();
}

void ShopPage::OnAdBtnClick() {
  const SkinData* skin = RoleSkinMgr::Instance().PreviewSkin();
  if (!skin) return;
  // Captures the id alone, so the grant depends neither on this page nor on the skin previewed
  // when the reward comes.
  const AdGrant unlock = [skinId = skin->SkinId](const AdAnalticData& request) {
    const Granted granted = GlobalFunc::GrantSkinByAd(skinId);
    // An unlock is reported only when the skin was really given.
    if (granted == Granted::Given) ReportAdUnlock(request);
    return granted;
  };
  RequestRewardedAd({this, skin->SkinId, unlock},
                    {AdType::UnlockSkin, Event_DataPage::shop, AdSituation::UnlockSkin,
                     UMengHelper::kShopSkin, skin->SkinId, AnalyticDataHelper::ButtonId_AdUnlock});
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void ShopPage::OnAdRewarded(bool latest, int skinId) {
  // A late reward, of an ad closed before it came, may find the player in a round, or on another skin.
  const SkinData* skin = SkinDataManager::Instance().GetItem(skinId);
  // When this turns the reward away, the skin is not put on and nothing is celebrated; the grant
  // is a separate step and is not undone.
  if (!skin || !AwaitedAt(GetNode(), latest)) return;
  RoleSkinMgr::Instance().Select(*skin);
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsReceived);
  Celebrate();
}

void ShopPage::OnUseBtnClick() {
  RoleSkinMgr& skins = RoleSkinMgr::Instance();
  if (const SkinData* skin = skins.PreviewSkin()) skins.Select(*skin);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void ShopPage::Celebrate() {
  // Off and on again, so that a second unlock replays an effect that is still showing.
  unlockEffect_->SetActive(false);
  unlockEffect_->SetActive(true);
}

}  // namespace lanefall::inline screens
