/*
 * Each change of the box goes through `Refresh`, which replaces the list's whole content with a
 * new search. `type_` picks the source: the game's songs or the scanned files.
 */
#include "screens/home/import/search_page.h"

#include "analysis/import/diy_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "screens/home/import/search_wnd_list.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(SearchPage);

void SearchPage::OnCreate() {
  const Node& page = GetNode();
  inputField_ = page.Get<InputField>("InputField");
  list_ = page.Get<SearchWndList>("List");
  inputField_->onValueChanged.Bind(this, &SearchPage::OnInputChanged);
  page.Get<Button>("ClearBtn").onClick.Bind(this, &SearchPage::OnClearBtnClick);
  page.Get<Button>("CancelBtn").onClick.Bind(this, [this] { onCancel(); });
}

void SearchPage::Init(SearchEnum type) {
  type_ = type;
  // `type_` has to be set first, since this call already searches by it.
  OnClearBtnClick();
  if (type == SearchEnum::mainSearch) StartRoutine(OpenKeyboard());
}

// A frame later, or the tap that opened the window would take the keyboard away again.
Routine SearchPage::OpenKeyboard() {
  co_await NextFrame();
  inputField_->Focus();
}

void SearchPage::Refresh(std::optional<std::string_view> query) {
  GetNode().Get("ClearBtn").SetActive(!inputField_->GetText().empty());
  // For files a missing query counts as empty; the song search tells the two apart.
  list_->InitData(type_ == SearchEnum::mainSearch
                      ? SearchEverySong(query)
                      : SearchFiles(DIYMgr::Instance().ScanDict(), query.value_or("")));
}

void SearchPage::OnClearBtnClick() {
  // With a notification, `OnInputChanged` would first run another search for an empty query.
  inputField_->SetTextWithoutNotify("");
  Refresh(std::nullopt);
}

}  // namespace lanefall::inline screens
