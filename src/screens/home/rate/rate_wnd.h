#pragma once

#include "ui/window/window.h"

namespace lanefall::inline screens {

// Asks for a rating, on its `RatePage`. The settings open it, and so does the home window when one is due
// (see home_offers.h).
class RateWnd : public Window<RateWnd> {
 public:
  WindowPrefabAttribute WindowPrefab() const override { return WindowPrefabAttribute("RatingUsWnd"); }
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

 private:
  void OnOpen(const WindowArg&) override;
};

}  // namespace lanefall::inline screens
