#include "screens/home/import/diy_search_wnd.h"

#include "analysis/import/diy_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "screens/home/import/search_wnd_list.h"
#include "screens/home/window/main_wnd.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {

void DIYSearchWnd::OnOpen(const WindowArg& arg) {
  if (const auto* type = arg.As<SearchEnum>()) type_ = *type;
  inputField_ = Get<InputField>("InputField");
  list_ = Get<SearchWndList>("List");
  inputField_->onValueChanged.Bind(this, &DIYSearchWnd::Refresh);
  Get<Button>("ClearBtn").onClick.Bind(this, &DIYSearchWnd::OnClearBtnClick);
  Get<Button>("CancelBtn").onClick.Bind(this, &DIYSearchWnd::OnCancelBtnClick);
  Refresh(std::nullopt);
  if (type_ == SearchEnum::mainSearch) StartRoutine(OpenKeyboard());
}

void DIYSearchWnd::OnActive() {
  if (MainWnd* home = MainWnd::Find(); home && home->Visible()) home->Hide();
  Window::OnActive();
}

void DIYSearchWnd::OnClose() { GlobalFunc::OpenWnd<MainWnd>(); }

// A frame later, or the tap that opened the window would take the keyboard away again.
Routine DIYSearchWnd::OpenKeyboard() {
  co_await NextFrame();
  inputField_->Focus();
}

void DIYSearchWnd::Refresh(std::optional<std::string_view> query) {
  Get("ClearBtn").SetActive(!inputField_->GetText().empty());
  list_->InitData(type_ == SearchEnum::mainSearch ? SearchSongs(query)
                                                  : SearchFiles(DIYMgr::Instance().ScanDict(), query.value_or("")));
}

void DIYSearchWnd::OnClearBtnClick() {
  inputField_->SetTextWithoutNotify("");
  Refresh(std::nullopt);
}

void DIYSearchWnd::OnCancelBtnClick() {
  Close();
  GlobalFunc::ShowNativeAd("closesearch");
}

}  // namespace lanefall::inline screens
