/*
 * Opens a search page as a window, hides the home window on activation and opens it again on
 * closing.
 */
#include "screens/home/import/diy_search_wnd.h"

#include "screens/home/window/main_wnd.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {

void DIYSearchWnd::OnOpen(const WindowArg& arg) {
  const auto* type = arg.As<SearchEnum>();
  SearchPage& page = WndObject()->Require<SearchPage>();
  page.onCancel.Bind(this, &DIYSearchWnd::OnCancelBtnClick);
  // An argument of another kind, or none, gives the game's song search.
  page.Init(type ? *type : SearchEnum::mainSearch);
}

void DIYSearchWnd::OnActive() {
  if (MainWnd* home = MainWnd::Find(); home && home->Visible()) home->Hide();
  Window::OnActive();
}

void DIYSearchWnd::OnClose() { GlobalFunc::OpenWnd<MainWnd>(); }

void DIYSearchWnd::OnCancelBtnClick() {
  Close();
  GlobalFunc::ShowNativeAd("closesearch");
}

}  // namespace lanefall::inline screens
