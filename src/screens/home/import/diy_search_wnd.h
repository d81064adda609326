#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

enum class SearchEnum {
  mainSearch = 0,  // the game's songs
  DiySearch = 1,   // the music files of the device
};

// A search box over a list, in place of the home window. Open it with a `SearchEnum`.
class DIYSearchWnd : public Window<DIYSearchWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

 private:
  void OnOpen(const WindowArg& arg) override;
  void OnActive() override;
  void OnClose() override;
};

}  // namespace lanefall::inline screens
