/*
 * Decides which tags the home window offers and builds the rows behind each. `EntriesOf` maps a
 * tag to a filter over the song table, with a sort column and direction, or to one of the special
 * lists for festivals and the player's own songs. Lists are built afresh on every call, so they
 * follow changes in favourites and imports, and a caller should not ask for them needlessly.
 */
#include "screens/home/window/song_tags.h"

#include "analysis/import/diy_mgr.h"
#include "core/records/record_data_mgr.h"
#include "economy/songs/song_access.h"
#include "screens/home/cards/song_kinds.h"

namespace lanefall::inline screens {
namespace {

using enum SongTag;

constexpr int kKPopGenre = 5, kJPopGenre = 7, kAnimeGenre = 8, kArcadeGenre = 9;

enum class Order { Ascending, Descending };
using Filter = std::function<bool(const SongData&)>;

// Collects the rows that pass the filter and sorts them by one integer column. The entries point
// at the table's own rows instead of copying them.
ListEntries Songs(const Filter& wanted, int SongData::*column = &SongData::SortId,
                  Order order = Order::Ascending) {
  std::vector<const SongData*> songs;
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    if (wanted(song)) songs.push_back(&song);
  }
  std::ranges::stable_sort(songs, {}, column);
  // Reversing after a stable sort also turns ties round: rows A, B, C with keys 1, 1, 3 come out
  // as C, B, A.
  if (order == Order::Descending) std::ranges::reverse(songs);
  return {songs.begin(), songs.end()};
}

ListEntries AllSongs() {
  return Songs([](const SongData&) { return true; });
}

ListEntries SongsOfDifficulty(int hard) {
  return Songs([hard](const SongData& song) { return song.Hard == hard; }, &SongData::SongId);
}

ListEntries SongsOfGenre(int genre) {
  return Songs([genre](const SongData& song) { return HasGenre(song, genre); }, &SongData::SortId,
               Order::Descending);
}

ListEntries ChristmasSongs() {
  ListEntries entries;
  // These come from the album table and stay in its order, without the sort that `Songs` applies.
  for (const SongData& song : SongAlbumDataManager::Instance().GetAllItem()) {
    if (IsInChristmasAlbum(song)) entries.emplace_back(&song);
  }
  return entries;
}

ListEntries FestivalSongs() {
  switch (Launch::Instance().festivalsType) {
    case FestivalsType::None:
      return AllSongs();
    case FestivalsType::Christmas:
      return ChristmasSongs();
    case FestivalsType::KuangHuan:
      return Songs(IsCarnival);
    // This festival has no list of its own, so its tag comes up empty.
    case FestivalsType::ZhaiYue:
      break;
  }
  return {};
}

ListEntries OwnSongs() {
  ListEntries entries = ImportedAndFavouriteSongs();
  // The album heading and the album grid are one row each, however many albums there are.
  entries.insert(entries.end(), {MainWndCellType::album, MainWndCellType::albumItem});
  return entries;
}

}  // namespace

ListEntries FavouriteSongs() {
  return Songs([](const SongData& song) { return IsFavourite(song.SongId); });
}

ListEntries ImportedAndFavouriteSongs() {
  ListEntries entries;
  for (const DIYData& imported : DIYMgr::GetDIYList()) {
    // Each entry shares ownership of its own copy, so it outlives the list it was read from.
    if (imported.AudioExists()) entries.emplace_back(std::make_shared<const DIYData>(imported));
  }
  // The heading and the closing hint are added even without favourites, so the result is never
  // empty.
  entries.emplace_back(MainWndCellType::favouriteFlag);
  std::ranges::move(FavouriteSongs(), std::back_inserter(entries));
  entries.emplace_back(MainWndCellType::favourite);
  return entries;
}

bool HasReducedHome() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  // Both must hold: the player is in the region, and the record is still 0. Any other value brings
  // back the full home.
  return records.IsInIp() && records.GetRecordDataInt(RecordKey::kShowNoIpMainWnd) == 0;
}

std::vector<SongTag> ShownTags() {
  std::vector tags{All, Hot, Festival, Classic, Mine, New, Free, Hard, Expert, Crazy, Extreme};
  if (RecordDataMgr::Instance().IsInTargetIp("JP")) {
    // This replaces the whole row instead of adding to it: Hot and Classic go, and the four genre
    // tags come in.
    tags = {All, JPop, Anime, KPop, Arcade, Festival, Mine, Free, New, Hard, Expert, Crazy, Extreme};
  }
  // The removals come after the regional choice so that they apply to either row.
  if (HasReducedHome()) std::erase(tags, Festival);
  if (EntriesOf(Extreme).empty()) std::erase(tags, Extreme);
  return tags;
}

ListEntries EntriesOf(SongTag tag) {
  switch (tag) {
    case All:
      return AllSongs();
    case Hot:
      return Songs(IsHot);
    case Festival:
      return FestivalSongs();
    case Classic:
      return Songs(IsClassic);
    case Mine:
      return OwnSongs();
    case New:
      // The highest `SongId` comes first.
      return Songs(IsNew, &SongData::SongId, Order::Descending);
    case Free:
      return Songs(IsGiveaway, &SongData::SongId);
    case Hard:
      // The four difficulty tags stand for `Hard` values 2 to 5; songs with other values appear
      // under none of them.
      return SongsOfDifficulty(2);
    case Expert:
      return SongsOfDifficulty(3);
    case Crazy:
      return SongsOfDifficulty(4);
    case Extreme:
      return SongsOfDifficulty(5);
    case JPop:
      return SongsOfGenre(kJPopGenre);
    case Anime:
      return SongsOfGenre(kAnimeGenre);
    case KPop:
      return SongsOfGenre(kKPopGenre);
    case Arcade:
      return SongsOfGenre(kArcadeGenre);
  }
  return {};
}

}  // namespace lanefall::inline screens
