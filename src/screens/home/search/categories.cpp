/*
 * Turns a browse category into its title key and its songs. `EntriesOf` builds the full list by
 * filtering the song table or taking the player's own songs; `TilesOf` gives the short selection
 * for a row's strip and reuses the full list where the two agree. Nothing is cached here, so each
 * call reads the table and the records again.
 */
#include "screens/home/search/categories.h"

#include <array>
#include <span>

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "screens/home/cards/song_kinds.h"
#include "screens/home/window/song_tags.h"

namespace lanefall::inline screens {
namespace {

using enum SongSearchTag;

constexpr std::size_t kMostTiles = 8;
constexpr int kAllStars = 3;

// Indexed by the tag's number, so the order must follow `SongSearchTag`.
constexpr std::array<std::string_view, kSongSearchTagCount> kRowTitles{
    "album", "unlocked", "search_genres", "hotclassify", "difficulty", "mysongclassify", "endless"};
// Both count from 1.
constexpr std::array<std::string_view, 10> kGenreTitles{"pop",           "classic", "edm", "rock", "kpop",
                                                        "nostalgichits", "jpop",    "acg", "mug",  "rnb"};
constexpr std::array<std::string_view, 4> kDifficultyTitles{"easy", "hard", "expert", "crazy"};

bool IsOpen(const SongData& song) { return !GlobalFunc::IsSongLocked(song); }

bool HasAllStars(const SongData& song) {
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kSongStarList, song.SongId) == kAllStars;
}

// The entries point at the table's songs and hold no copies, so they must not outlive them.
ListEntries InTableOrder(std::predicate<const SongData&> auto wanted) {
  ListEntries entries;
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    if (wanted(song)) entries.emplace_back(&song);
  }
  return entries;
}

ListEntries AfterImportEntry(ListEntries entries) {
  // This entry stands first, so it survives the cut in `TilesOf` and leaves room there for seven
  // favourites.
  entries.emplace(entries.begin(), MainWndCellType::diy);
  return entries;
}

ListEntries AllTilesOf(SongSearchTag tag) {
  switch (tag) {
    case Unlock:
    case Hot:
      return EntriesOf(SearchCategory{tag});
    case MySongs:
      return AfterImportEntry(FavouriteSongs());
    case Endless:
      // The strip leaves out locked songs, while the full list in `EntriesOf` keeps those that
      // have all stars.
      return InTableOrder([](const SongData& song) { return IsOpen(song) && HasAllStars(song); });
    default:
      return {};
  }
}

}  // namespace

std::string_view TitleKeyOf(SearchCategory category) {
  std::span<const std::string_view> names;
  if (category.tag == Gens) names = kGenreTitles;
  if (category.tag == Diffculty) names = kDifficultyTitles;
  // For tags other than these two `names` stays empty, so the index is ignored. Genre 10 gives
  // "rnb"; genre 0 or 11 falls back to "search_genres".
  const bool isNamed = category.index >= 1 && category.index <= std::ssize(names);
  return isNamed ? names[category.index - 1] : kRowTitles.at(static_cast<int>(category.tag));
}

ListEntries EntriesOf(SearchCategory category) {
  switch (category.tag) {
    case Album:
      break;
    case Unlock:
      return InTableOrder(IsOpen);
    case Gens:
      return InTableOrder([&](const SongData& song) { return HasGenre(song, category.index); });
    case Hot:
      return InTableOrder(IsHot);
    case Diffculty:
      return InTableOrder([&](const SongData& song) { return song.Hard == category.index; });
    case MySongs:
      return AfterImportEntry(ImportedAndFavouriteSongs());
    case Endless:
      return InTableOrder(HasAllStars);
  }
  return {};
}

ListEntries TilesOf(SongSearchTag tag) {
  ListEntries tiles = AllTilesOf(tag);
  if (tiles.size() > kMostTiles) tiles.resize(kMostTiles);
  return tiles;
}

}  // namespace lanefall::inline screens
