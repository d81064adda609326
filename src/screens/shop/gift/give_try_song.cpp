/*
 * Gives the player a skin once and offers to wear it at once. OfferOnce picks the skin's row by
 * region and opens the window with it; OnOpen keeps the row, and Refresh unlocks the skin while
 * drawing it, so both buttons leave it owned.
 */
#include "screens/shop/gift/give_try_song.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "economy/songs/recommendation.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

void GiveTrySong::OfferOnce() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  // Any value but 0 means that the gift has been made.
  if (records.GetRecordDataInt(RecordKey::kGiveFreeSkin) != 0) return;
  if (records.GetRecordDataInt(RecordKey::kSelectedRoleSkin) == ConfigInt(ConfigEntry::kGiftSkin)) return;
  const int skinId =
      ConfigInt(records.IsInTargetIp("JP") ? ConfigEntry::kGiftSkinJapan : ConfigEntry::kGiftSkin);

  // Lives to the end of the function, so it spans both the flag and the call that opens the
  // window.
  const Preferences::Transaction together(Shared<Preferences>());
  records.SetRecordDataInt(RecordKey::kGiveFreeSkin, 1);
  GlobalFunc::OpenWnd<GiveTrySong>(SkinDataManager::Instance().GetItem(skinId));
}

void GiveTrySong::OnOpen(const WindowArg& arg) {
  freeSkin_ = arg.As<SkinData>();
  // Without a row the window closes before anything is bound, and Refresh and the button handlers
  // can use freeSkin_ unchecked.
  if (!freeSkin_) return Close();
  Get<Button>("Med/AdBtnGroup/AdBtn").onClick.Bind(this, &GiveTrySong::OnGamePlayBtnClick);
  Get<Button>("Med/Head/CloseBtn").onClick.Bind(this, &GiveTrySong::OnCloseBtnClick);
  Refresh();
}

void GiveTrySong::Refresh() {
  SetLocalizedText(Get<Text>("Med/Head/SkinName"), freeSkin_->SkinName);
  Get<Image>("Med/Head/HeadImage")
      .SetSprite(SpriteMgr::Instance().GetSprite("SkinImage", freeSkin_->IconImage));
  RoleSkinMgr::Instance().Unlock(*freeSkin_);
  SdkMgr::SendShuShuEvent(Event_DataType::show_freeskin);
}

void GiveTrySong::OnGamePlayBtnClick() {
  // The click effect and a picture of the player's own stay as they are.
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kSelectedRoleSkin, freeSkin_->SkinId);
  Close();
  // Needs the song of the current round in playSongData. When no open song follows, the window
  // just closes and the skin stays on.
  if (const SongData* next = NextOpenSongAfter(*GameDataMgr::Instance().playSongData)) {
    ResultWnd::LeaveForSong(next->SongId);
  }
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  SdkMgr::SendShuShuEvent(Event_DataType::click_freeskin);
}

void GiveTrySong::OnCloseBtnClick() {
  Close();
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

}  // namespace lanefall::inline screens
