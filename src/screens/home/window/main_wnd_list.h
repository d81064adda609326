#pragma once

#include "engine/toolkit/recycling_list.h"
#include "screens/home/cards/list_entry.h"

namespace lanefall::inline core {
struct MainUIData;
}

namespace lanefall::inline screens {

class BackTopButton;

// The song page's list. Fields: `scroller` and `backTopBtn`.
class MainWndList : public Component, public ListSource {
 public:
  // Shows the entries from `dataIndex` down. With `showSections`, the first song of a section has its banner.
  void InitData(ListEntries entries, int dataIndex, bool showSections);
  // The page has come into view again.
  void OnReOpen();
  // The first row in view.
  int GetSelectView() const { return scroller_->StartDataIndex(); }

  // A section's banner has come into view.
  Event<const MainUIData&> onSectionShown;

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

  void Configure(Fields& fields) override;

 private:
  void OnCreate() override { scroller_->SetSource(this); }
  // Null unless the song has a banner above it.
  const MainUIData* SectionOf(const SongData& song) const;
  ListCell& TakeSongCell(const SongData& song);
  // A section's first song has come into view: the home window takes on the section's colour.
  void CheckBGChange(const MainUIData& section);

  ListEntries data_;
  bool showSections_ = false;
  Ref<RecyclingList> scroller_;
  Ref<BackTopButton> backTopBtn_;
};

}  // namespace lanefall::inline screens
