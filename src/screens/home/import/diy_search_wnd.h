#pragma once

#include <optional>

#include "ui/window/window.h"

namespace lanefall::inline engine {
class InputField;
}

namespace lanefall::inline screens {

class SearchWndList;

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
  void OnClearBtnClick();
  void OnCancelBtnClick();
  // No query is not the same as an empty one, which the player has typed and deleted.
  void Refresh(std::optional<std::string_view> query);
  Routine OpenKeyboard();

  SearchEnum type_ = SearchEnum::mainSearch;
  Ref<InputField> inputField_;
  Ref<SearchWndList> list_;
};

}  // namespace lanefall::inline screens
