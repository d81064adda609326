#include "economy/songs/song_access.h"

#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline economy {

SongOffer OfferFor(const SongData& song) {
  if (!GlobalFunc::IsSongLocked(song)) return {.play = true};
  if (DataManager::IsLimitTimeDuring()) return {.freePlay = true};
  return {.coins = song.UnlockType != SongDataUnlockType::Ad || !Launch::Instance().isFirst,
          .ad = song.UnlockType != SongDataUnlockType::Coin};
}

void ForgetResultIfLocked(const SongData& song) {
  using namespace RecordKey;
  RecordDataMgr& records = RecordDataMgr::Instance();
  if (!GlobalFunc::IsSongLocked(song) || records.GetRecordDataInt(kSongBestScore, song.SongId) <= 0) return;
  const Preferences::Transaction together(Shared<Preferences>());
  for (const char* key : {kSongBestScore, kSongStarList, kSongCrownList})
    records.SetRecordDataInt(key, 0, song.SongId);
}

bool IsFavourite(int songId) {
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kCollectSongList, songId) != 0;
}

void SetFavourite(int songId, bool favourite) {
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kCollectSongList, favourite, songId);
}

}  // namespace lanefall::inline economy
