#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// The day's two songs with their stars. Both play free until the box is complete; after that a locked one
// takes an ad, which unlocks it for good. The window follows the box across midnight.
class DailyBlindBoxWnd : public Window<DailyBlindBoxWnd>, public IAdRewardedItem {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

  void RefreshDailyBlindBoxUI();
  // Plays the song that the ad unlocked, if the player still waits for it here.
  void OnAdRewarded(bool latest, int songId) override;

 private:
  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnClose() override { banner_.Hide(); }

  // Slots count from 1, as in the template.
  Node& Part(std::string_view pattern, int slot) const;
  void RefreshSlot(int slot, bool boxComplete);
  void ShowPreviewing(int slot, bool previewing);
  // For the buttons that rest in the last seconds before midnight, while the box is about to change.
  void BindUnlessChanging(Node& button, std::function<void()> action);

  void OnPlayBtnClick(int slot);
  void OnVideoBtnClick(int slot);
  void OnTryListenBtnClick(int slot);
  void OnWaveBtnClick(int slot);
  void OnCencelBtnClick();
  void StartBoxRound(int songId);

  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
