/*
 * Unlocks songs for coins at once, and songs or skins for a rewarded ad in two steps. UnlockSong
 * starts the ad and returns; the grant functions do the unlocking later, by id, and check the lock
 * again because the item may have been obtained in between.
 */
#include "screens/home/cards/unlock_song.h"

#include "core/global_func.h"
#include "core/tables/album_data.h"
#include "core/tables/skin_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/home/shortfall/no_enough_coin_wnd.h"
#include "services/ads/ads_manager.h"

namespace lanefall::GlobalFunc {

// An owned song is turned away first, so it is neither charged again nor advertised for. An ad
// request goes on to the next check and answers false there, as nothing is unlocked yet.
bool UnlockSong(const SongData& song, SongDataUnlockType type, AdRequester src) {
  if (IsSongUnlocked(song.SongId)) return false;
  if (type == SongDataUnlockType::Ad) AdsManager::Instance().ShowRewardAds(AdType::UnlockSong, src);
  if (type != SongDataUnlockType::Coin) return false;

  if (!BuySongWithCoins(song)) {
    OpenWnd<NoEnoughCoinWnd>(&song);
    return false;
  }
  AudioMgr::Instance().PlaySoundFx(Sound::kSongUnlocked);
  return true;
}

// The song table is asked first, so its row wins if an id is in both tables.
const SongData* SongToUnlock(int songId) {
  if (const SongData* song = SongDataManager::Instance().GetItem(songId)) return song;
  return SongAlbumDataManager::Instance().GetItem(songId);
}

Granted GrantSongByAd(int songId) {
  const SongData* song = SongToUnlock(songId);
  if (!song) return Granted::Nothing;
  if (!IsSongLocked(*song)) return Granted::Owned;
  MarkSongUnlocked(songId);
  return Granted::Given;
}

Granted GrantSkinByAd(int skinId) {
  const SkinData* skin = SkinDataManager::Instance().GetItem(skinId);
  if (!skin) return Granted::Nothing;
  if (!RoleSkinMgr::Instance().IsLocked(*skin)) return Granted::Owned;
  RoleSkinMgr::Instance().Unlock(*skin);
  return Granted::Given;
}

}  // namespace lanefall::GlobalFunc
