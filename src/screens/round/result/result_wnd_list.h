#pragma once

#include "engine/toolkit/recycling_list.h"
#include "screens/home/cards/list_entry.h"

namespace lanefall::inline screens {

// The result window's list: songs, the offer of a match, and first the blind box when the round has added to
// it. Fields: `scroller`, the list; `header`, which stands in its top padding and scrolls with it.
class ResultWndList : public Component, public ListSource {
 public:
  void InitData(ListEntries entries, int dataIndex);
  // A daily box song's stars have been claimed: its entry leaves the list.
  void OnDailyBoxUnlock();

  int GetNumberOfCells() override { return static_cast<int>(entries_.size()); }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // False when it fitted already.
  bool FitHeader();

  Ref<RecyclingList> scroller_;
  Ref<Node> header_;
  ListEntries entries_;
  float headerScale_ = 1;
};

}  // namespace lanefall::inline screens
