#pragma once

#include "screens/home/decor/followed_periods.h"
#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline core {
struct SongData;
}
namespace lanefall::inline ui {
class UIResourceBar;
}

namespace lanefall::inline screens {

class ResultSummary;

// Closes an ordinary round. It shows what was earned (`ResultSummary`) over a list of further songs
// (`ResultWndList`), and offers three ways on: the next song, the same one again, or home.
//
// The round has paid its own coins before the window opens; the window pays only for the gold rain.
class ResultWnd : public Window<ResultWnd>, public IAdRewardedItem {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

  // Frees the finished round, closes whichever result is open, and loads a song. For the cards and pop-ups
  // that lead on from a result.
  static void LeaveForSong(int songId);

  // Goes on with the pop-ups that follow a result.
  void CheckMusicNoteShow() { ResultWndAction(); }
  // Marks the Next button with what its song costs now: its price, an ad, or nothing.
  void RefreshNextBtnInfo();

  // Plays the song that the ad unlocked, if the player still waits for it here.
  void OnAdRewarded(bool latest, int songId) override;

  // The result's interstitial is on screen.
  bool adiReady = false;
  // This result has started the free period, and its announcement is not yet dismissed.
  bool CanShowLimitWnd = false;
  // The window's own coin counter.
  UIResourceBar* resBar = nullptr;

 private:
  static AdGrant UnlockNextSong(int songId);
  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnClose() override;

  void BindControls();
  // Tells while the round's earnings cannot be stored, and no longer once they are.
  void WatchTheSave();
  void RefreshUI();
  // The song that the Next button starts.
  void GetNextSongData();
  void ShowInterstitial();
  void OnAdiClosedEvent();
  // What there is to play next. Each time counts as a showing of the result.
  void ShowOffers();
  // False when none is due.
  bool StartFreePeriod();
  void ShowFreePeriodClock();
  void ShowRecommendations();
  void ResultWndAction();

  void OnReplayBtnClick();
  void OnNextBtnClick();
  void BuyNextSong();
  void OnBackBtnClick();
  void ShowStayAd();

  const SongData* nextSongData_ = nullptr;
  Ref<ResultSummary> summary_;
  Ref<Node> nextBtn_;
  bool filled_ = false;
  bool lastGameIsDailyBox_ = false;
  // The player has stayed long enough for a native ad on the way out.
  bool showNativeAd_ = false;
  BannerClaim banner_;
  FollowedPeriods periods_;
};

}  // namespace lanefall::inline screens
