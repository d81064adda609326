#pragma once

#include <string_view>

#include "screens/home/cards/list_entry.h"

// What the search page offers for browsing, and which songs belong where.
namespace lanefall::inline screens {

// The rows of the page, from the top. Their numbers are part of record keys.
enum class SongSearchTag {
  Album = 0,
  Unlock = 1,
  Gens = 2,
  Hot = 3,
  Diffculty = 4,
  MySongs = 5,
  Endless = 6
};
inline constexpr int kSongSearchTagCount = 7;

// A row as a whole, or one of its genres or difficulties.
struct SearchCategory {
  SongSearchTag tag = SongSearchTag::Album;
  // The genre's code in `SongData::CardType`, or the difficulty.
  int index = 0;
};

// A text key. A genre or difficulty that has no name goes by its row's.
std::string_view TitleKeyOf(SearchCategory category);

// The full list of a category. The albums have a grid instead, and no entries.
ListEntries EntriesOf(SearchCategory category);

// What a row's strip shows: at most eight tiles, each a song or `MainWndCellType::diy`.
// Empty for the rows that hold a block of buttons or the albums.
ListEntries TilesOf(SongSearchTag tag);

}  // namespace lanefall::inline screens
