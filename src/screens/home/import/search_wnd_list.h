#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/import/diy_data.h"
#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline core {
struct SongData;
}

namespace lanefall::inline screens {

// The headings of a result list.
enum class DiyItemType {
  mainText = 0,  // above the suggestions
  noResult = 1,
  diyText = 2,  // above the device's files
};

using SearchEntry = std::variant<const SongData*, DIYData, DiyItemType>;
using SearchEntries = std::vector<SearchEntry>;

// What a search for a song lists: those whose name or author holds the query, or the notice that none does,
// and then some suggestions. Before anything is typed there is no query, and only suggestions.
SearchEntries SearchSongs(std::optional<std::string_view> query);
// The song search of the window over the home list, where a box that has been emptied lists every song.
SearchEntries SearchEverySong(std::optional<std::string_view> query);
// What a search of the device's music lists: a heading, and the files whose name holds the query or the
// notice that none does.
SearchEntries SearchFiles(const std::vector<DIYData>& files, std::string_view query);

// A heading of the list.
class SearchListCell : public ListCell {
 public:
  void Init(DiyItemType type);
};

// Shows the results of a search. Its node has a `RecyclingList`.
class SearchWndList : public Component, public ListSource {
 public:
  // Lists the entries from the top.
  void InitData(SearchEntries entries);

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  SearchEntries data_;
};

}  // namespace lanefall::inline screens
