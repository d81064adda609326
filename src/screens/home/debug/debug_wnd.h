#pragma once

#include "engine/tween/tween.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// The hidden test panel, with a row for each of `DebugDoors`. Ten quick taps at the top of the home window
// open it, and so does the key D.
class DebugWnd : public Window<DebugWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

  // Shows a line of help, which fades, and brings the status line up to date.
  void RefreshText(const std::string& text);
  // Shows the list of song tables.
  void ShowDebugPopPage() { Get("DebugPopWnd").SetActive(true); }

 private:
  void OnOpen(const WindowArg&) override;
  void OnCloseBtnClick() { Close(); }
  // The command line under the list knows no commands.
  void OnInputEnd() {}

  void InitViewCom();
  void ShowStatus();

  Tween fade_;
};

}  // namespace lanefall::inline screens
