#include "screens/home/cards/unlock_song.h"

#include "core/global_func.h"
#include "core/tables/album_data.h"
#include "resources/audio_mgr.h"
#include "screens/home/shortfall/no_enough_coin_wnd.h"
#include "services/ads/ads_manager.h"

namespace lanefall::GlobalFunc {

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

const SongData* SongToUnlock(int songId) {
  if (const SongData* song = SongDataManager::Instance().GetItem(songId)) return song;
  return SongAlbumDataManager::Instance().GetItem(songId);
}

}  // namespace lanefall::GlobalFunc
