#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace lanefall::inline engine {
class InputField;
}

namespace lanefall::inline screens {

class MainSearchList;
class SearchWndList;

// The home window's search page: a text box over the browse rows, which give way to the results as the player
// types. Whenever the page appears it is back at the rows, with an empty box.
class MainSearchRoot : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnInputValueChange(std::string_view text);
  void ClearBtnClick();
  void CancelBtnClick();
  void OnSettingBtnClick();

  void Refresh();
  void EmptyBox();
  void ShowResults(bool show);
  // Without a query it lists only the suggestions.
  void RefreshSearch(std::optional<std::string_view> query);

  Ref<InputField> searchInput_;
  Ref<Node> clearBtn_;
  Ref<MainSearchList> mainSearchList_;
  Ref<SearchWndList> searchPage_;
};

}  // namespace lanefall::inline screens
