#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline core {
struct SkinData;
struct SongData;
}  // namespace lanefall::inline core

namespace lanefall::inline screens {

// Offers a song or a skin that the player cannot afford for a rewarded ad. Open it with a pointer to the
// `SongData` or the `SkinData`.
class NoEnoughCoinWnd : public Window<NoEnoughCoinWnd>, public IAdRewarded {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

  void OnAdRewarded(bool latest) override;

 private:
  void OnOpen(const WindowArg& arg) override;
  void OnClose() override;
  void OnAdBtnClick();
  void OnSkipBtnClick();
  void OnCloseBtnClick();

  void ShowSong(const SongData& song);
  // The song's preview plays at once.
  void OnPlaySongBtnClick();
  void OnStopSongBtnClick();
  void ShowSkin(const SkinData& skin);
  void ShowPrice(int price);
  Routine RevealSkipButton();

  // One of the two.
  const SongData* selectSongData_ = nullptr;
  const SkinData* selectSkinData_ = nullptr;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
