#pragma once

#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {
class InputField;
}

namespace lanefall::inline screens {

class SearchWndList;

enum class SearchEnum {
  mainSearch = 0,  // the game's songs
  DiySearch = 1,   // the music files of the device
};

// A search box over the list of what it finds.
class SearchPage : public Component {
 public:
  void Init(SearchEnum type);

  Event<> onCancel;

 private:
  void OnCreate() override;
  void OnClearBtnClick();
  // Every change of the text searches again, down to an empty one.
  void OnInputChanged(std::string_view text) { Refresh(text); }
  // No query is not the same as an empty one, which the player has typed and deleted.
  void Refresh(std::optional<std::string_view> query);
  Routine OpenKeyboard();

  SearchEnum type_ = SearchEnum::mainSearch;
  Ref<InputField> inputField_;
  Ref<SearchWndList> list_;
};

}  // namespace lanefall::inline screens
