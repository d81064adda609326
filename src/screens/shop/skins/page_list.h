#pragma once

#include <vector>

#include "core/tables/skin_data.h"
#include "engine/toolkit/scroll_view.h"

namespace lanefall::inline screens {

// Makes the scroll view of its node turn page by page, a skin to a page, and follow the previewed skin.
class PageList : public Component, public DragHandler {
 public:
  // Takes the skins of the pages, in order, and opens at the one that the player wears.
  void ListPageValueInit(std::vector<const SkinData*> entries);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override { return View().WantsDrag(event); }

  // A swipe has ended on a page, whose skin is now the previewed one.
  Event<> OnSelectSkin;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  ScrollView& View() const;
  // From 0 for the first page to 1 for the last.
  float PositionOf(int page) const;
  void OnPreviewSkinChanged(int skinId);

  std::vector<const SkinData*> dataList_;
  int nowIndex_ = 0;
  float beginDragPos_ = 0;
};

}  // namespace lanefall::inline screens
