/*
 * Lets the player watch an ad for a song or skin that costs more coins than they have. `OnOpen`
 * fills the same layout from whichever of the two the argument holds. After a tap on the ad
 * button, the unlocking itself is done by a grant that carries only ids, while `OnAdRewarded`
 * handles what the player sees next: wearing the skin or leaving for the song. The second part
 * happens only if the window is still waiting for that ad.
 */
#include "screens/home/shortfall/no_enough_coin_wnd.h"

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/cards/song_preview.h"
#include "screens/home/cards/unlock_song.h"
#include "screens/round/result/result_wnd.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr auto kPage = Event_DataPage::insuffcient;
constexpr double kSkipDelaySeconds = 2;
// On a screen less tall than this for its width, the window is fitted to the height.
constexpr float kTallScreen = 1.8f;

// Unlike the shop's own ad, this leaves the click effect as it was.
void WearSkin(const SkinData& skin) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  // Keeps the writes that follow in one transaction until the function ends.
  const Preferences::Transaction together(Shared<Preferences>());
  records.SetRecordDataInt(RecordKey::kSelectedRoleSkin, skin.SkinId);
  RoleSkinMgr::Instance().SetPreviewSkinId(skin.SkinId);
  records.ClearDIYTex();
}

}  // namespace

void NoEnoughCoinWnd::OnOpen(const WindowArg& arg) {
  Get<Button>("Med/CloseBtn").onClick.Bind(this, &NoEnoughCoinWnd::OnCloseBtnClick);
  Get<Button>("AdBtn").onClick.Bind(this, &NoEnoughCoinWnd::OnAdBtnClick);
  Get<Button>("SkipBtn").onClick.Bind(this, &NoEnoughCoinWnd::OnSkipBtnClick);
  banner_.Show();
  if (const SongData* song = arg.As<SongData>()) ShowSong(*song);
  if (const SkinData* skin = arg.As<SkinData>()) ShowSkin(*skin);
  // The skip button appears only after `kSkipDelaySeconds`; the close button is bound from the
  // start.
  StartRoutine(RevealSkipButton());
  SdkMgr::SendPageShow(kPage);
  // With a canvas 1080 wide the limit is 1.8 * 1080 = 1944: a height of 1920 is fitted, one of
  // 2400 is not.
  if (UIRoot::GetMainCanvasV2Y() < kTallScreen * UIRoot::GetMainCanvasV2X()) {
    UIRoot::Instance().IpadMatchForWin(CanvasLayer(), true);
  }
}

void NoEnoughCoinWnd::OnClose() {
  banner_.Hide();
  // Undone without asking whether `OnOpen` had set it, so that no other window on this layer
  // inherits the fitting.
  UIRoot::Instance().IpadMatchForWin(CanvasLayer(), false);
}

void NoEnoughCoinWnd::ShowSong(const SongData& song) {
  // Only the address is kept, so the song must outlive the window. The same holds for the skin in
  // `ShowSkin`.
  selectSongData_ = &song;
  SetPlainText(Get<Text>("SongName"), song.Name);
  SetPlainText(Get<Text>("Author"), song.Author);
  ShowPrice(song.UnlockNum);
  SongPreview& preview = Get<SongPreview>("Med/Head");
  preview.Show(song, kPage);
  // The window answers the preview's buttons itself.
  for (Button* button : {&preview.PlayButton(), &preview.StopButton()}) button->onClick.Unbind(&preview);
  // Bound after `Show` and after the preview's own handlers are taken off, so that one tap is
  // answered once.
  preview.PlayButton().onClick.Bind(this, [this] {
    OnPlaySongBtnClick();
    AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  });
  preview.StopButton().onClick.Bind(this, [this] {
    OnStopSongBtnClick();
    AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  });
  // Called directly and not through the button, so that the preview starts without a tap sound.
  OnPlaySongBtnClick();
}

void NoEnoughCoinWnd::OnPlaySongBtnClick() { Get<SongPreview>("Med/Head").Play(); }

void NoEnoughCoinWnd::OnStopSongBtnClick() { Get<SongPreview>("Med/Head").Stop(); }

// Uses the song's layout: the name goes through localization, where a song's is shown as it is,
// and the author and the play button are hidden because a skin has neither.
void NoEnoughCoinWnd::ShowSkin(const SkinData& skin) {
  selectSkinData_ = &skin;
  SetLocalizedText(Get<Text>("SongName"), skin.SkinName);
  Get("Author").SetActive(false);
  ShowPrice(skin.ConsumptionNumber);
  Get<Image>("Head/HeadImage").SetSprite(SpriteMgr::Instance().GetSprite(Const::SkinImage, skin.IconImage));
  Get("Head/PlayBtn").SetActive(false);
}

// Shows what the player has, in red, against the price: 120 coins and a price of 300 give
// "120/300".
void NoEnoughCoinWnd::ShowPrice(int price) {
  Get<Text>("Med/NeedNum")
      .SetText(fmt::format("<Color=#ff1800>{}</Color>/{}", RecordDataMgr::Instance().Game_Coin(), price));
}

Routine NoEnoughCoinWnd::RevealSkipButton() {
  co_await Seconds(kSkipDelaySeconds);
  Get("SkipBtn").SetActive(true);
}

void NoEnoughCoinWnd::OnAdBtnClick() {
  if (AdsManager::Instance().IsAdOnScreen()) return;
  // The song or skin is the player's also when they have left the window before the reward came.
  const int songId = selectSongData_ ? selectSongData_->SongId : 0;
  // The ids are copied into the grant, which therefore needs neither the window nor its pointers.
  // The one that does not apply is 0.
  const int skinId = selectSkinData_ ? selectSkinData_->SkinId : 0;
  // What is the player's already, by another ad or by coins since, is not given again.
  const AdGrant unlock = [songId, skinId](const AdAnalticData&) {
    // The skin is tried first. For a song `skinId` is 0, so this relies on no skin having the id
    // 0; the grant then goes on to the song.
    if (SkinDataManager::Instance().GetItem(skinId)) return GlobalFunc::GrantSkinByAd(skinId);
    const Granted granted = GlobalFunc::GrantSongByAd(songId);
    // The sound is for a song that was really given now, not for one the player already had.
    if (granted == Granted::Given) AudioMgr::Instance().PlaySoundFx(Sound::kSongUnlocked);
    return granted;
  };
  RequestRewardedAd({this, unlock}, {AdType::UnlockSong, kPage,
                                     songId != 0 ? AdSituation::UnlockSong : AdSituation::UnlockSkin,
                                     UMengHelper::kShortfallUnlock});
  SdkMgr::SendButtonClick(kPage, AnalyticDataHelper::ButtonId_NoEnough,
                          selectSongData_ ? selectSongData_->SongId : 0);
}

void NoEnoughCoinWnd::OnAdRewarded(bool latest) {
  // Has to be worked out before `Close`, since it looks at the window's object.
  const bool awaited = WndObject() && AwaitedAt(*WndObject(), latest);
  Close();
  // If the player is no longer waiting here, they are not pulled into a song and their skin is not
  // changed.
  if (!awaited) return;
  if (selectSkinData_) WearSkin(*selectSkinData_);
  // The card that led here may be on a result.
  if (selectSongData_) ResultWnd::LeaveForSong(selectSongData_->SongId);
}

// Unlike the close button, this does not report a closed popup through `NotePopupClosed`.
void NoEnoughCoinWnd::OnSkipBtnClick() {
  Close();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

void NoEnoughCoinWnd::OnCloseBtnClick() {
  Close();
  NotePopupClosed();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

}  // namespace lanefall::inline screens
