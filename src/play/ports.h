#pragma once

namespace lanefall::inline play {

// The windows of the floor above that a round opens, hides and closes.
enum class Screen {
  Loading,       // LoadingWnd
  Home,          // MainWnd
  Search,        // SearchPopWnd
  ImportSearch,  // DIYSearchWnd
  Album,         // AlbumPopWnd
  Round,         // PlayGameWnd
  Revive,        // ReviveWnd
  Result,        // ResultWnd
  Match,         // PkMatchWnd
  MatchResult,   // PkResultWnd
};

// What play needs of the screens, reached as Shared<Screens>(). The application provides it.
class Screens {
 public:
  virtual ~Screens() = default;

  // Shows the window if it is open already.
  virtual void Open(Screen screen) = 0;
  // These two do nothing to a closed window.
  virtual void Hide(Screen screen) = 0;
  virtual void Close(Screen screen) = 0;
  // Open, whether shown or hidden.
  virtual bool Exists(Screen screen) = 0;

  // From 0 to 1.
  virtual void ShowLoadProgress(float progress) = 0;
  virtual void FadeOutLoading() = 0;
  // The round screen's bar runs ahead with the speed-up prop.
  virtual void ShowSpeedUp() = 0;
};

}  // namespace lanefall::inline play
