/*
 * Turns a song's lock, its unlock type and the free period into what a card offers, and keeps the
 * favourites in the player's records.
 */
#include "economy/songs/song_access.h"

#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/song_data.h"

namespace lanefall::inline economy {

SongOffer OfferFor(const SongData& song) {
  if (!GlobalFunc::IsSongLocked(song)) return {.play = true};
  if (DataManager::IsLimitTimeDuring()) return {.freePlay = true};
  // Type Ad gets only the ad on the first launch and both ways later; type Coin gets only coins,
  // and any other type both.
  return {.coins = song.UnlockType != SongDataUnlockType::Ad || !Launch::Instance().isFirst,
          .ad = song.UnlockType != SongDataUnlockType::Coin};
}

SongTerms TermsOf(const SongData& song) {
  const SongOffer offer = OfferFor(song);
  if (offer.play || offer.freePlay) return SongTerms::Free;
  // A song offered for both coins and an ad asks for the ad.
  return song.UnlockType == SongDataUnlockType::Coin ? SongTerms::Price : SongTerms::Ad;
}

bool IsFavourite(int songId) {
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kCollectSongList, songId) != 0;
}

void SetFavourite(int songId, bool favourite) {
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kCollectSongList, favourite, songId);
}

}  // namespace lanefall::inline economy
