/*
 * Switches the search page between the browse rows and the results. Typing goes through
 * `OnInputValueChange`, which shows the results and fills them from `SearchSongs`. The clear and
 * cancel buttons empty the box through `EmptyBox`, without a change event, and then settle for
 * themselves what is shown.
 */
#include "screens/home/search/main_search_root.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "screens/home/import/search_wnd_list.h"
#include "screens/home/search/main_search_list.h"
#include "screens/home/window/main_wnd.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(MainSearchRoot);

void MainSearchRoot::OnCreate() {
  const Node& page = GetNode();
  searchInput_ = page.Get<InputField>("InputField");
  clearBtn_ = page.Get("ClearBtn");
  mainSearchList_ = page.Get<MainSearchList>("Rows");
  searchPage_ = page.Get<SearchWndList>("Results");

  searchInput_->onValueChanged.Bind(this, &MainSearchRoot::OnInputValueChange);
  clearBtn_->Require<Button>().onClick.Bind(this, &MainSearchRoot::ClearBtnClick);
  page.Get<Button>("CancelBtn").onClick.Bind(this, &MainSearchRoot::CancelBtnClick);
  page.Get<Button>("SettingBtn").onClick.Bind(this, &MainSearchRoot::OnSettingBtnClick);
}

void MainSearchRoot::Refresh() {
  EmptyBox();
  ShowResults(false);
  mainSearchList_->InitData();
}

// Deleting the last letter leaves the last results.
void MainSearchRoot::OnInputValueChange(std::string_view text) {
  clearBtn_->SetActive(!text.empty());
  if (text.empty()) return;
  ShowResults(true);
  RefreshSearch(text);
}

// The results stay open with only the suggestions, and the box takes the focus so that the player
// can type on. Cancelling returns to the rows instead.
void MainSearchRoot::ClearBtnClick() {
  EmptyBox();
  RefreshSearch(std::nullopt);
  searchInput_->Focus();
}

void MainSearchRoot::CancelBtnClick() {
  EmptyBox();
  ShowResults(false);
}

void MainSearchRoot::OnSettingBtnClick() {
  if (MainWnd* home = MainWnd::Find()) home->OnSettingBtnClick(MainWnd::ToggleType::Search);
}

void MainSearchRoot::EmptyBox() {
  // `OnInputValueChange` does not run for this change, so the clear button has to be hidden here.
  searchInput_->SetTextWithoutNotify("");
  clearBtn_->SetActive(false);
}

// Exactly one of the two is active after each call.
void MainSearchRoot::ShowResults(bool show) {
  mainSearchList_->SetActive(!show);
  searchPage_->SetActive(show);
}

void MainSearchRoot::RefreshSearch(std::optional<std::string_view> query) {
  searchPage_->InitData(SearchSongs(query));
}

}  // namespace lanefall::inline screens
