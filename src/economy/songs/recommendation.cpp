/*
 * Builds song lists from the tables and picks from them. In Recommend and NextSongAfter, a song
 * that only an album has stays among the albums; any other goes through the catalogue, filtered
 * and sorted by SortId. Nothing is remembered between calls: the caller keeps nextCursor and hands
 * it back as the cursor. The results point to the tables' own rows, so they last no longer than
 * those do.
 */
#include "economy/songs/recommendation.h"

#include <algorithm>

#include "core/global_func.h"
#include "core/tables/album_data.h"

namespace lanefall::inline economy {
namespace {

using Songs = std::vector<const SongData*>;

constexpr std::size_t kListLength = 10;
// The cursor moves on by half a list, so that each locked song is offered twice running.
constexpr std::size_t kCursorStep = 5;
constexpr int kHighestRecommendedId = 9999;

template <class Row, class Test>
Songs SortedRows(std::span<Row> rows, Test keep) {
  Songs songs;
  for (const Row& row : rows) {
    if (keep(row)) songs.push_back(&row);
  }
  std::ranges::stable_sort(songs, {}, &SongData::SortId);
  return songs;
}

template <class Test>
Songs CatalogueSongs(Test keep) {
  return SortedRows(SongDataManager::Instance().GetAllItem(), keep);
}

Songs AlbumSongs(int albumId) {
  return SortedRows(SongAlbumDataManager::Instance().GetAllItem(),
                    [&](const SongAlbumData& song) { return song.AlbumType == albumId; });
}

// Null also for a song that is in both tables: the catalogue takes precedence.
const SongAlbumData* AlbumOnlyRow(const SongData& song) {
  if (song.isDiy || SongDataManager::Instance().ContainsItem(song.SongId)) return nullptr;
  return SongAlbumDataManager::Instance().GetItem(song.SongId);
}

const AlbumData* AlbumAfter(int albumId) {
  const AlbumData* current = AlbumDataManager::Instance().GetItem(albumId);
  if (!current) return nullptr;
  const auto albums = AlbumDataManager::Instance().GetAllItem();
  // Counts on SortId running from 1 without gaps. With 1, 2 and 4, the album after 2 is 1, since 3
  // is not found. A lone album has no next one.
  auto next = std::ranges::find(albums, current->SortId + 1, &AlbumData::SortId);
  if (next == albums.end()) next = std::ranges::find(albums, 1, &AlbumData::SortId);
  return next == albums.end() || &*next == current ? nullptr : &*next;
}

void FillUp(Songs& list, const Songs& more) {
  for (const SongData* song : more) {
    if (list.size() < kListLength) list.push_back(song);
  }
}

Songs RecommendFromAlbums(const SongAlbumData& played) {
  Songs list = AlbumSongs(played.AlbumType);
  std::erase_if(list, [&](const SongData* song) { return song->SongId == played.SongId; });
  // The played album itself is not cut to ten: with 14 songs it gives 13, and FillUp then adds
  // none.
  if (const AlbumData* next = AlbumAfter(played.AlbumType)) FillUp(list, AlbumSongs(next->Id));
  return list;
}

const SongData* Following(const Songs& songs, const SongData& played) {
  if (songs.empty()) return nullptr;
  auto place = std::ranges::find(songs, played.SongId, &SongData::SongId);
  // A played song that is missing or last gives the first one; if it is alone in the list, it
  // follows itself.
  return place == songs.end() || ++place == songs.end() ? songs.front() : *place;
}

}  // namespace

Recommendation Recommend(const SongData& played, int cursor) {
  if (const SongAlbumData* albumSong = AlbumOnlyRow(played)) return {RecommendFromAlbums(*albumSong), cursor};

  Songs locked = CatalogueSongs([](const SongData& song) {
    return song.SongId <= kHighestRecommendedId && GlobalFunc::IsSongLocked(song);
  });
  // The cursor is a SortId, not a position, so it still holds when songs have been unlocked since.
  // With locked songs at 10, 20 and so on to 70 and the cursor at 20, the list runs from 30 to 70,
  // then 10 and 20, and nextCursor is 70. From 70, upper_bound finds the end and the list starts
  // at 10 again.
  std::ranges::rotate(locked, std::ranges::upper_bound(locked, cursor, {}, &SongData::SortId));

  Recommendation result{.songs = {}, .nextCursor = cursor};
  if (!locked.empty()) result.nextCursor = locked[std::min(kCursorStep, locked.size()) - 1]->SortId;
  FillUp(result.songs, locked);
  FillUp(result.songs, CatalogueSongs([&](const SongData& song) {
           return song.SongId <= kHighestRecommendedId && song.SongId != played.SongId &&
                  !GlobalFunc::IsSongLocked(song);
         }));
  return result;
}

const SongData* NextSongAfter(const SongData& played) {
  if (const SongAlbumData* albumSong = AlbumOnlyRow(played)) {
    return Following(AlbumSongs(albumSong->AlbumType), played);
  }
  const auto isCandidate = [&](const SongData& song) {
    // The played song stays in even if it takes coins alone, since Following needs it there to
    // find its place.
    return song.SongId == played.SongId || song.UnlockType != SongDataUnlockType::Coin;
  };
  return Following(CatalogueSongs(isCandidate), played);
}

const SongData* NextOpenSongAfter(const SongData& played) {
  const auto isCandidate = [&](const SongData& song) {
    return song.SongId == played.SongId || !GlobalFunc::IsSongLocked(song);
  };
  // A song that only an album has is not found here, so the first open song follows it.
  return Following(CatalogueSongs(isCandidate), played);
}

const SongData* FirstSong() {
  const auto songs = SongDataManager::Instance().GetAllItem();
  return songs.empty() ? nullptr : &songs.front();
}

const SongData* FirstOpenSong() {
  const auto songs = SongDataManager::Instance().GetAllItem();
  const auto open = std::ranges::find_if_not(songs, GlobalFunc::IsSongLocked);
  return open == songs.end() ? nullptr : &*open;
}

}  // namespace lanefall::inline economy
