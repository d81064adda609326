#pragma once

#include "screens/home/import/search_page.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// A `SearchPage` in place of the home window. Open it with a `SearchEnum`.
class DIYSearchWnd : public Window<DIYSearchWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

 private:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;
  void OnClose() override;
  void OnCancelBtnClick();
};

}  // namespace lanefall::inline screens
