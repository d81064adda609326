#pragma once

#include <array>
#include <optional>

#include "engine/toolkit/recycling_list.h"
#include "screens/home/search/categories.h"

namespace lanefall::inline screens {

class SearchItemList;

// One browse row: a coloured header, which leads to the full list, over a strip. Its node is named after its
// tag, as "HotRow".
class MainSearchListCell : public ListCell {
 public:
  // With the strip at its entry `pos`.
  void Init(SongSearchTag tag, int pos);
  const SearchItemList& Strip() const { return *searchItemList_; }

  void RefreshCellView() override { CheckCellCount(); }

 private:
  void OnCreate() override;
  void OnEnable() override { CheckCellCount(); }
  void OnMoreBtnClick();
  void OnSongUnlock();
  void OnStarChanged();
  void OnDIYChanged();

  void ShowHeader();
  void Refresh();
  void RefreshIfAmong(std::initializer_list<SongSearchTag> rows);
  // Refreshes only if the songs or the player's stars have changed.
  void CheckCellCount();

  std::optional<SongSearchTag> tag_;
  int starCount_ = 0;
  Ref<SearchItemList> searchItemList_;
};

// The seven browse rows. It remembers where each strip stood while its row is out of view. Its node has a
// `RecyclingList`.
class MainSearchList : public Component, public ListSource {
 public:
  // Shows the rows afresh, from the top.
  void InitData();
  // Brings the rows in view up to date, where they stand.
  void CheckRows();

  int GetNumberOfCells() override { return kSongSearchTagCount; }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void OnCreate() override;
  void OnCellWillRecycle(ListCell& cell);

  // The first tile in view of each strip.
  std::array<int, kSongSearchTagCount> tagPos_{};
};

}  // namespace lanefall::inline screens
