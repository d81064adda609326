#pragma once

#include "engine/toolkit/recycling_list.h"
#include "screens/home/search/categories.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// The cards of one category. Its node has a `RecyclingList`.
class SearchPopWndList : public Component, public ListSource {
 public:
  // With the entry `dataIndex` at the top.
  void Init(SearchCategory category, int dataIndex);
  int FirstInView() const;

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  ListEntries data_;
  bool showsCrowns_ = false;
};

// The full list of one browse category, over the home window. Open it with a `SearchCategory`.
//
// It is only hidden while a song that was chosen in it plays, and comes back at the same place.
class SearchPopWnd : public Window<SearchPopWnd> {
 private:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;
  void OnHide() override;
  void InitCom();
  void OnBackBtnClick();
  void Refresh();

  SearchCategory category_;
  // The first entry in view when the window was last hidden.
  int searchPopTagPos_ = 0;
  Ref<SearchPopWndList> popWndList_;
};

}  // namespace lanefall::inline screens
