#pragma once

#include "ui/window/window.h"

namespace lanefall::inline core {
struct SkinData;
}

namespace lanefall::inline screens {

// Hands over the gift skin, the `SkinData` that it is opened with. The skin is the player's from the moment
// that it is shown; the play button also puts it on, and starts the next song.
class GiveTrySong : public Window<GiveTrySong> {
 public:
  // Opens the window, unless the player has had the gift or wears that skin already.
  static void OfferOnce();

 private:
  void OnOpen(const WindowArg& arg) override;
  void Refresh();
  void OnGamePlayBtnClick();
  void OnCloseBtnClick();

  const SkinData* freeSkin_ = nullptr;
};

}  // namespace lanefall::inline screens
