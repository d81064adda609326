#pragma once

#include <vector>

#include "screens/shop/skins/page_list.h"
#include "ui/widgets/carousel.h"

namespace lanefall::inline screens {

// The shop's two views of the skins, which follow each other: the large pages, and under them a looping strip
// of portraits with the previewed skin in its middle.
class ShopWndList : public DragScrollLIst {
 public:
  void InitData(std::vector<const SkinData*> entries);

  // The strip has come to rest, and its portraits draw themselves again.
  Event<> RefreshOnInit;

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int dataIndex) override;
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

  void Configure(Fields& fields) override;

 private:
  void MakePages();
  void CentrePreviewedSkin();
  void OnScrollEnd(int index);
  void OnSkinChangeClick();

  std::vector<const SkinData*> data_;
  Ref<PageList> pageList_;
  Ref<Node> itemParent_;
};

}  // namespace lanefall::inline screens
