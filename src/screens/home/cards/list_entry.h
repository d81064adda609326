#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace lanefall::inline engine {
class ListCell;
class RecyclingList;
}  // namespace lanefall::inline engine
namespace lanefall::inline core {
struct SongData;
}
namespace lanefall::inline analysis {
struct DIYData;
}

// What the song lists hold: those of the home window, the search and the result.
namespace lanefall::inline screens {

// The entries that are not songs.
enum class MainWndCellType {
  diy = 0,            // offers to import a song
  favourite = 1,      // says how to collect favourites
  favouriteFlag = 2,  // their heading
  reward = 3,         // a star milestone; no list has one
  pk = 5,             // head-to-head
  DailyBlindBox = 6,
  album = 7,      // the albums' heading
  albumItem = 8,  // their grid
  dailyNewItem = 9,
  dailyStarEnough = 10,
};

// A table's row, an imported song, or something else.
using ListEntry = std::variant<const SongData*, std::shared_ptr<const DIYData>, MainWndCellType>;
using ListEntries = std::vector<ListEntry>;

// Null for any other entry.
inline const SongData* SongOf(const ListEntry& entry) {
  const auto* song = std::get_if<const SongData*>(&entry);
  return song ? *song : nullptr;
}

inline constexpr float kSongRowHeight = 260;
inline constexpr float kHeadingRowHeight = 170;

// For `ListSource::GetCellView`: a heading.
ListCell& TakeHeadingCell(RecyclingList& list, std::string_view textKey);
// The same for an imported song, the import entry, or the favourites' heading or hint.
ListCell& TakeMySongsCell(RecyclingList& list, const ListEntry& entry);

}  // namespace lanefall::inline screens
