/*
 * Builds the entries of a search result and feeds them to a recycling list. The search functions
 * return a flat vector in display order that mixes songs, device files and headings; `InitData`
 * stores it and reloads, and the list then asks for a height and a cell by index. The type held in
 * each entry decides both.
 */
#include "screens/home/import/search_wnd_list.h"

#include <algorithm>

#include "core/global_func.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/text/unicode.h"
#include "screens/home/cards/main_wnd_cell.h"
#include "screens/home/import/diy_item_cell.h"

namespace lanefall::inline screens {
namespace {

constexpr int kSuggestions = 8;
constexpr int kNoTag = 0, kHotTag = 2;
constexpr float kRowHeight = 255, kNoResultHeight = 266, kHeadingHeight = 140;

// `foldedQuery` must already be folded, for only the text is folded here. An empty query is found
// in any text.
bool Holds(std::string_view text, std::string_view foldedQuery) {
  return FoldCase(text).find(foldedQuery) != std::string::npos;
}

std::vector<const SongData*> SortedSongs() {
  std::vector<const SongData*> songs;
  // Entries carry these pointers rather than copies, so the songs must outlive the list that shows
  // them.
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) songs.push_back(&song);
  std::ranges::stable_sort(songs, {}, &SongData::SortId);
  return songs;
}

// First what the player has yet to unlock: hot songs, then the other marked ones. Then the hot songs that are
// theirs.
void AddSuggestions(const std::vector<const SongData*>& songs, SearchEntries& entries) {
  // `room` is shared by the three passes. With 5 locked hot songs and 2 other locked marked ones,
  // one place is left for an unlocked hot song.
  int room = kSuggestions;
  const auto add = [&](bool isHot, bool isUnlocked) {
    for (const SongData* song : songs) {
      if (room == 0 || song->Tag == kNoTag || (song->Tag == kHotTag) != isHot) continue;
      if (GlobalFunc::IsSongUnlocked(song->SongId) != isUnlocked) continue;
      entries.emplace_back(song);
      --room;
    }
  };
  add(/*isHot=*/true, /*isUnlocked=*/false);
  add(/*isHot=*/false, /*isUnlocked=*/false);
  add(/*isHot=*/true, /*isUnlocked=*/true);
}

}  // namespace

SearchEntries SearchSongs(std::optional<std::string_view> query) {
  const std::vector<const SongData*> songs = SortedSongs();
  SearchEntries entries;
  if (const std::string folded = FoldCase(query.value_or("")); !folded.empty()) {
    for (const SongData* song : songs)
      if (Holds(song->Name, folded) || Holds(song->Author, folded)) entries.emplace_back(song);
  }
  if (query && entries.empty()) entries.emplace_back(DiyItemType::noResult);
  entries.emplace_back(DiyItemType::mainText);
  // A song that matched the query can appear here a second time.
  AddSuggestions(songs, entries);
  return entries;
}

SearchEntries SearchEverySong(std::optional<std::string_view> query) {
  if (!query || !FoldCase(*query).empty()) return SearchSongs(query);
  SearchEntries entries;
  for (const SongData* song : SortedSongs()) entries.emplace_back(song);
  return entries;
}

SearchEntries SearchFiles(const std::vector<DIYData>& files, std::string_view query) {
  const std::string folded = FoldCase(query);
  SearchEntries entries{DiyItemType::diyText};
  for (const DIYData& file : files)
    if (Holds(file.songName, folded)) entries.emplace_back(file);
  // One entry means only the heading, so no file matched.
  if (entries.size() == 1) entries.emplace_back(DiyItemType::noResult);
  return entries;
}

LANEFALL_COMPONENT(SearchListCell);

void SearchListCell::Init(DiyItemType type) {
  GetNode().Get("NoResult").SetActive(type == DiyItemType::noResult);
  GetNode().Get("MostPopular").SetActive(type == DiyItemType::mainText);
  GetNode().Get("DiyText").SetActive(type == DiyItemType::diyText);
}

LANEFALL_COMPONENT(SearchWndList);

void SearchWndList::InitData(SearchEntries entries) {
  // The entries must be in place before the reload, as the indexes the list passes refer to
  // `data_`.
  data_ = std::move(entries);
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  scroller.ReloadData();
}

float SearchWndList::GetCellViewSize(int dataIndex) {
  const auto* heading = std::get_if<DiyItemType>(&data_[dataIndex]);
  if (!heading) return kRowHeight;
  // For a failed song search with 8 suggestions the heights add up to 266 + 140 + 8 * 255 = 2446.
  return *heading == DiyItemType::noResult ? kNoResultHeight : kHeadingHeight;
}

ListCell& SearchWndList::GetCellView(RecyclingList& list, int dataIndex) {
  const SearchEntry& entry = data_[dataIndex];
  if (const auto* song = std::get_if<const SongData*>(&entry)) return MainWndCell::Take(list, **song);
  // The pointer leads into `data_`, which the next `InitData` replaces; the cell keeps a copy.
  if (const auto* file = std::get_if<DIYData>(&entry)) return DIYItemCell::Take(list, file);
  SearchListCell& heading = list.TakeCell<SearchListCell>("UIPrefabs/PrebfabsItem/SearchListCell");
  heading.Init(std::get<DiyItemType>(entry));
  return heading;
}

}  // namespace lanefall::inline screens
