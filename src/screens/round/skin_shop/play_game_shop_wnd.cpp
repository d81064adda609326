/*
 * Runs the shop's two panels, the skins and the options for the player's own picture, and moves
 * the game's stage in and out with them. Each refresh puts the preview back to the worn skin and
 * refills the list, while the name label follows the preview event. Leaving goes through the round
 * window, and the stage and preview are restored when this node is disabled. A picked picture goes
 * to `GameLogic`, not to the shop.
 */
#include "screens/round/skin_shop/play_game_shop_wnd.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "platform/picture_picker.h"
#include "play/field/own_picture.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"
#include "resources/sounds.h"
#include "screens/round/play_game_wnd.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

namespace {

constexpr float kPermissionToastSeconds = 0.5f;

bool UsesOwnPicture() { return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kUseDiyTex) != 0; }

// Which also redraws the field.
void PreviewWornSkin(RoleSkinMgr& skins) {
  const SkinData* worn = skins.WornSkin();
  // Falls back on the selected id when there is no skin record for the worn one.
  skins.SetPreviewSkinId(worn ? worn->SkinId : skins.GetSelectSkinId());
}

void Leave() {
  PlayGameWnd* round = PlayGameWnd::Find();
  // Without a round window there is nowhere to go back to, so this logs and leaves the stage
  // alone.
  if (!round) return LogError("错误UI:PREPARE ROOT");
  round->BackToPlayWnd();
}

}  // namespace

LANEFALL_COMPONENT(PlayGameShopWnd);

void PlayGameShopWnd::Configure(Fields& fields) {
  fields.Read("list", list_);
  fields.Read("group1", group1_);
  fields.Read("group2", group2_);
  fields.Read("isChoose", isChoose_);
  fields.Read("notChoose", notChoose_);
  fields.Read("switchBtn", switchBtn_);
  fields.Read("backBtn", backBtn_);
  fields.Read("backToShopBtn", backToShopBtn_);
  fields.Read("okBtn", okBtn_);
  fields.Read("uploadBtn", uploadBtn_);
  fields.Read("chooseDefault", chooseDefault_);
  fields.Read("tabs", tabs_);
  fields.Read("skinName", skinName_);
}

void PlayGameShopWnd::OnCreate() {
  backBtn_->onClick.Bind(this, &PlayGameShopWnd::OnBackBtnClick);
  switchBtn_->onClick.Bind(this, &PlayGameShopWnd::OnSwitchBtnClick);
  okBtn_->onClick.Bind(this, &PlayGameShopWnd::OnOkBtnClick);
  uploadBtn_->onClick.Bind(this, &PlayGameShopWnd::GetDiyTex);
  backToShopBtn_->onClick.Bind(this, [this] { ShowPictureOptions(false); });
  // Works as a toggle: while the skin's own background is marked, `true` goes in and the mark
  // moves to the player's picture, and the next tap moves it back.
  chooseDefault_->onClick.Bind(this, [this] { MarkOwnPicture(isChoose_->ActiveSelf()); });
  for (const Ref<Button>& tab : tabs_) tab->onClick.Bind(this, &PlayGameShopWnd::Refresh);
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &PlayGameShopWnd::ShowPreviewedName);
}

void PlayGameShopWnd::OnEnable() {
  ShowPictureOptions(false);
  // The stage first: the start block heeds a preview only in the shop.
  GameLogic::Instance().SetStage(GameStage::PlayGameShop);
  if (isInit_) Refresh();
}

// The first refresh waits until the list has been created.
void PlayGameShopWnd::OnStart() {
  Refresh();
  isInit_ = true;
}

void PlayGameShopWnd::OnDisable() {
  // A shop that goes down with its window has no round to hand back.
  RoleSkinMgr* skins = RoleSkinMgr::Find();
  GameLogic* logic = GameLogic::Find();
  // The node's own flag stays set when only a parent was switched off, which tells that case from
  // a real exit. `Find` may return null, so both managers are checked before use.
  if (!skins || !logic || GetNode().ActiveSelf()) return;
  // Put back while the stage is still the shop's, because the start block heeds a preview only
  // then.
  PreviewWornSkin(*skins);
  logic->SetStage(GameStage::WaitPlaying);
}

// Every tab leads here and gets the same sorted list, so a tap on one also drops a preview that
// was not worn.
void PlayGameShopWnd::Refresh() {
  PreviewWornSkin(RoleSkinMgr::Instance());
  list_->InitData(RoleSkinMgr::SortedSkins());
}

void PlayGameShopWnd::ShowPreviewedName() {
  if (const SkinData* skin = RoleSkinMgr::Instance().PreviewSkin())
    SetLocalizedText(*skinName_, skin->SkinName);
}

void PlayGameShopWnd::ShowPictureOptions(bool show) {
  group1_->SetActive(!show);
  group2_->SetActive(show);
}

void PlayGameShopWnd::MarkOwnPicture(bool own) {
  isChoose_->SetActive(!own);
  notChoose_->SetActive(own);
}

void PlayGameShopWnd::OnBackBtnClick() {
  Leave();
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

// The options open only when a picture is already in use, with that picture marked. Otherwise
// there is nothing to choose between, and the picker opens at once.
void PlayGameShopWnd::OnSwitchBtnClick() {
  if (UsesOwnPicture()) {
    ShowPictureOptions(true);
    MarkOwnPicture(true);
  } else {
    GetDiyTex();
  }
  SdkMgr::SendButtonClick(Event_DataPage::prepare, AnalyticDataHelper::ButtonId_UploadTex);
}

void PlayGameShopWnd::OnOkBtnClick() {
  // The marks are only a choice until this point. The picture is cleared here if the skin's
  // background is marked, and the preview is set again to redraw the field; otherwise the picture
  // stays.
  if (isChoose_->ActiveSelf()) {
    RecordDataMgr::Instance().ClearDIYTex();
    PreviewWornSkin(RoleSkinMgr::Instance());
  }
  ShowPictureOptions(false);
}

void PlayGameShopWnd::GetDiyTex() {
  PicturePicker& picker = Shared<PicturePicker>();
  if (picker.Permission() == PermissionState::Denied)
    UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("tips_diybg"), kPermissionToastSeconds);
  // Set before the picker opens, so that it already holds if the game goes to the background. A
  // denied permission only adds the toast above and does not stop the pick.
  OpenAdManager::Instance().pauseOnOther = true;
  picker.Pick(this, Owned(this, &PlayGameShopWnd::OnPicturePicked));
  Leave();
}

// The chooser may not have sent the game to the background, and then nothing else ends the excuse.
void PlayGameShopWnd::OnPicturePicked(const std::string& path) {
  // Cleared before the path is looked at, so a pick that yields no picture ends the excuse too and
  // leaves the background as it was. The shop has been left by then, so none of its controls are
  // touched.
  OpenAdManager::Instance().pauseOnOther = false;
  if (const TexturePtr picture = GlobalFunc::GetMediaCallback(path))
    GameLogic::Instance().OnDIYBgChanged(picture);
}

}  // namespace lanefall::inline screens
