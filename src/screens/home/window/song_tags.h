#pragma once

#include <vector>

#include "screens/home/cards/list_entry.h"

// The tags above the home list: which there are, and what each one lists.
namespace lanefall::inline screens {

enum class SongTag {
  All,
  Hot,
  Festival,
  Classic,
  Mine,  // imported songs, favourites and albums
  New,
  Free,
  Hard,
  Expert,
  Crazy,
  Extreme,
  JPop,
  Anime,
  KPop,
  Arcade,
};
inline constexpr int kSongTagCount = 15;

// The ip region's home window has a search button in place of the search tab, and no festival.
bool HasReducedHome();
// The tags of the player's region, from left to right.
std::vector<SongTag> ShownTags();
ListEntries EntriesOf(SongTag tag);

// By `SortId`.
ListEntries FavouriteSongs();
// The imported songs whose files are still there, then the favourites between their heading and their hint.
ListEntries ImportedAndFavouriteSongs();

}  // namespace lanefall::inline screens
