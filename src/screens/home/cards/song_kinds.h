#pragma once

#include <algorithm>

#include "core/tables/album_data.h"

// What the numbers in the song table's columns stand for.
namespace lanefall::inline screens {

inline bool IsNew(const SongData& song) { return song.Tag == 1; }
inline bool IsHot(const SongData& song) { return song.Tag == 2; }
inline bool IsClassic(const SongData& song) { return song.SongType == 2; }
inline bool IsCarnival(const SongData& song) { return song.SongType == 5; }
// One of the free songs that have a tag of their own.
inline bool IsGiveaway(const SongData& song) { return song.UnlockType == SongDataUnlockType{4}; }

inline bool HasGenre(const SongData& song, int genre) { return std::ranges::count(song.CardType, genre) > 0; }

inline bool IsInChristmasAlbum(const SongData& song) {
  constexpr int kChristmasAlbum = 8;
  const SongAlbumData* row = SongAlbumDataManager::Instance().GetItem(song.SongId);
  return row && row->AlbumType == kChristmasAlbum;
}

}  // namespace lanefall::inline screens
