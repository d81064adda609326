/*
 * Draws one portrait of the strip from three things: its skin, the kind of shop it stands in, and
 * what `RoleSkinMgr` says is previewed, worn or locked. `Init` stores the first two and
 * `RerfreshUI` works out the whole look from them, so it can be called again at any time after
 * `Init`. The events bound in `OnCreate` do so when the previewed or worn skin changes. A tap only
 * changes the preview and tells the list; it neither buys nor wears the skin.
 */
#include "screens/shop/skins/shop_wnd_cell.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "resources/sprite_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {

namespace {

constexpr float kPreviewedScale = 1.2f;
constexpr float kInRoundScale = 0.8f;
constexpr float kComingSoonSeconds = 0.6f;
constexpr auto kComingSoonHead = "img_shopt0";

}  // namespace

LANEFALL_COMPONENT(ShopWndCell);

void ShopWndCell::Configure(Fields& fields) {
  fields.Read("anchors", anchors_);
  fields.Read("rect", rect_);
  fields.Read("flag", flag_);
  fields.Read("selectFlag", selectFlag_);
  fields.Read("playGameSelectFlag", playGameSelectFlag_);
  fields.Read("commingSoonFlag", commingSoonFlag_);
  fields.Read("unlockFlag", unlockFlag_);
  fields.Read("coinOffer", coinOffer_);
  fields.Read("adOffer", adOffer_);
  fields.Read("head", head_);
  fields.Read("price", price_);
}

// The bindings belong here and not in `Init`, which the list calls again whenever it takes the
// cell for another index.
void ShopWndCell::OnCreate() {
  GetNode().Require<Button>().onClick.Bind(this, &ShopWndCell::OnSkinBtnClick);
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &ShopWndCell::OnSkinChange);
  RecordDataMgr::Instance().OnSelectSkinUpdate.Bind(this, &ShopWndCell::OnSelectSkinChanged);
}

// The skin is kept as a pointer, so its table entry must outlive the cell's use of it. Both fields
// must be set before the redraw, which reads them.
void ShopWndCell::Init(const SkinData* skin, ShopType type) {
  skinData_ = skin;
  type_ = type;
  GetNode().SetName(skin ? "Skin" + std::to_string(skin->SkinId) : "ComingSoon");
  RerfreshUI();
}

void ShopWndCell::RerfreshUI() {
  const RoleSkinMgr& skins = RoleSkinMgr::Instance();
  const bool inRound = type_ == ShopType::PlayGamePage;
  // Without a skin, `previewed` and `locked` are both false. That makes `onSale` false too, so the
  // offer and price lines below never follow a null pointer.
  const bool previewed = skinData_ && skins.IsPreviewId(skinData_->SkinId);
  const bool locked = skinData_ && skins.IsLocked(*skinData_);

  head_->SetSprite(
      SpriteMgr::Instance().GetSprite("SkinImage", skinData_ ? skinData_->IconImage : kComingSoonHead));
  // The two scales are never both in effect: a previewed portrait in the shop gets 1 and 1.2, and
  // any portrait before a round gets 0.8 and 1.
  anchors_->SetScale(inRound ? kInRoundScale : 1);
  rect_->SetScale(previewed && !inRound ? kPreviewedScale : 1);
  flag_->SetActive(skinData_ && skinData_->Cover > 0 && !inRound);
  selectFlag_->SetActive(previewed);
  playGameSelectFlag_->SetActive(inRound && skins.IsSelectSkinId(skinData_));
  commingSoonFlag_->SetActive(!skinData_);
  unlockFlag_->SetActive(locked);

  // Before a round every locked skin opens for an ad, which the start block says.
  const bool onSale = locked && !inRound;
  coinOffer_->SetActive(onSale && OfferOf(*skinData_) == SkinOffer::Coins);
  adOffer_->SetActive(onSale && OfferOf(*skinData_) == SkinOffer::Ad);
  if (onSale) price_->SetNumber(skinData_->ConsumptionNumber);
}

void ShopWndCell::OnSkinBtnClick() {
  // A cell without a skin stops here, so the preview stays as it was and the list is not told.
  if (!skinData_) {
    return UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("comingsoon"), kComingSoonSeconds,
                                        0, ToastType::shop);
  }
  RoleSkinMgr& skins = RoleSkinMgr::Instance();
  // The preview must be set before `OnClickSkinPreview` is raised, because the list answers by
  // centring whichever skin is previewed at that moment.
  skins.SetPreviewSkinId(skinData_->SkinId);
  skins.SetPreviewEffectSkinId(skinData_->ClickEffectId);
  OnClickSkinPreview();
}

}  // namespace lanefall::inline screens
