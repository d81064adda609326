/*
 * Maps each Screen value to one window class, so that the play floor can work with windows through
 * the Screens interface without including them. Calls by Screen go through DoorOf, which looks the
 * window up afresh, so no pointer to a window is kept between calls. Opening goes through
 * GlobalFunc::OpenWnd, while hiding, closing and the loading and speed-up calls act on a window
 * that exists already and otherwise do nothing.
 */
#include "app/round_screens.h"

#include "screens/home/albums/album_pop_wnd.h"
#include "screens/home/import/diy_search_wnd.h"
#include "screens/home/loading/loading_wnd.h"
#include "screens/home/search/search_pop_wnd.h"
#include "screens/home/window/main_wnd.h"
#include "screens/round/play_game_wnd.h"
#include "screens/round/result/result_wnd.h"
#include "screens/round/revive/revive_wnd.h"
#include "screens/round/versus/pk_match_wnd.h"
#include "screens/round/versus/pk_result_wnd.h"

namespace lanefall::inline app {
namespace {

// How to reach one class of window.
struct Door {
  // Null while no window of the class exists, which is what Hide, Close and Exists test.
  IWindow* open = nullptr;
  // Does nothing by default, so Open can call it without a check, even for a screen that has no
  // window class.
  void (*show)() = [] {};
};

// The lambda captures nothing, which lets it convert to the plain function pointer in Door.
template <class T>
Door DoorTo() {
  return {T::Find(), [] { GlobalFunc::OpenWnd<T>(); }};
}

Door DoorOf(Screen screen) {
  switch (screen) {
    case Screen::Loading:
      return DoorTo<LoadingWnd>();
    case Screen::Home:
      return DoorTo<MainWnd>();
    case Screen::Search:
      return DoorTo<SearchPopWnd>();
    case Screen::ImportSearch:
      return DoorTo<DIYSearchWnd>();
    case Screen::Album:
      return DoorTo<AlbumPopWnd>();
    case Screen::Round:
      return DoorTo<PlayGameWnd>();
    case Screen::Revive:
      return DoorTo<ReviveWnd>();
    case Screen::Result:
      return DoorTo<ResultWnd>();
    case Screen::Match:
      return DoorTo<PkMatchWnd>();
    case Screen::MatchResult:
      return DoorTo<PkResultWnd>();
    // A Screen value added without a case ends up here: Open ignores it and Exists answers false.
    default:
      return {};
  }
}

}  // namespace

void RoundScreens::Open(Screen screen) { DoorOf(screen).show(); }

void RoundScreens::Hide(Screen screen) {
  if (IWindow* window = DoorOf(screen).open) window->Hide();
}

void RoundScreens::Close(Screen screen) {
  if (IWindow* window = DoorOf(screen).open) window->Close();
}

bool RoundScreens::Exists(Screen screen) { return DoorOf(screen).open != nullptr; }

void RoundScreens::ShowLoadProgress(float progress) {
  if (LoadingWnd* window = LoadingWnd::Find()) window->ShowProcess(progress);
}

void RoundScreens::FadeOutLoading() {
  if (LoadingWnd* window = LoadingWnd::Find()) window->HideWithAlpha();
}

void RoundScreens::ShowSpeedUp() {
  if (PlayGameWnd* window = PlayGameWnd::Find()) window->ShowSpeedUpAction();
}

}  // namespace lanefall::inline app
