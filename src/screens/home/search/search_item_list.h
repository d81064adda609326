#pragma once

#include "engine/toolkit/recycling_list.h"
#include "screens/home/search/categories.h"

namespace lanefall::inline screens {

// The strip of a browse row: song tiles, or one block of albums, genres or difficulties. Pulled to its end
// twice, it opens the row's full list. Its node has a sideways `RecyclingList`.
class SearchItemList : public Component, public ListSource {
 public:
  // Shows what the row holds now, and stays where it is scrolled to.
  void InitData(SongSearchTag tag);
  const ListEntries& Tiles() const { return tiles_; }

  int FirstInView() const { return Scroller().StartDataIndex(); }
  void JumpTo(int dataIndex) { Scroller().JumpToDataIndex(dataIndex); }

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void OnCreate() override;
  void OnScrollDraging(bool scrolling);

  RecyclingList& Scroller() const;
  bool HoldsBlock() const;

  SongSearchTag tag_ = SongSearchTag::Album;
  ListEntries tiles_;
};

}  // namespace lanefall::inline screens
