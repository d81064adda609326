#pragma once

#include "engine/toolkit/recycling_list.h"
#include "services/ads/ad_rewarded.h"
#include "services/analytics/event_names.h"

namespace lanefall::inline core {
struct SongData;
}
namespace lanefall::inline engine {
class Button;
class Image;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

class SongPreview;

// The base of every song card, whose template holds the piece `SongCard`. It draws the song from its row and
// the records, previews it, unlocks it by coins or by an ad, and follows the free period. A derived card says
// how a song is started:
//
//   class ResultWndCell : public CellForPlaySong {
//    public:
//     ResultWndCell() : CellForPlaySong(Event_DataPage::result) {}
//    private:
//     void PlaySong(const SongData& song) override;
//   };
//
// The card's node is named after its song, as "Song1001".
class CellForPlaySong : public ListCell, public IAdRewardedItem {
 public:
  // Shows a table's row, or another that lasts as long. The card may be given the next at any time.
  void Co_Init(const SongData& song);
  // Null before the first.
  const SongData* Song() const { return songData_; }
  // Draws the card again from its song and the records.
  void RefreshUI() { Co_RefreshUI(); }

  void RefreshCellView() override { RefreshUI(); }
  // Plays the song that the ad unlocked, if the player still waits for it here.
  void OnAdRewarded(bool latest, int songId) override;

 protected:
  // The page that the card's events are reported under.
  explicit CellForPlaySong(Event_DataPage page) : page_(page) {}

  // The player has chosen a song that may be played.
  virtual void PlaySong(const SongData& song) = 0;
  // The player has just unlocked a song here. After an ad, the card may be showing another by now.
  virtual void EnterGame(const SongData& song) { PlaySong(song); }
  // Draws what the derived card adds.
  virtual void OnRefresh(const SongData& /*song*/) {}

  // An override calls these.
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnPlayBtnClick();
  void OnBgButtonClick();
  void OnUnlockSongByCoin();
  void OnUnlockSongByAd();

  void EnterUnlockedSong(const SongData& song);
  void ShowDifficulty(int hard);
  void ShowOffer(const SongData& song);
  void Co_RefreshUI();
  // The timer on the button that plays the song free while the free period lasts.
  Node* LimitTimeFreeHit() const;
  Routine WatchFreePeriod();
  // Once the free period is over, the card shows its song's price again.
  void RefreshLimitTimeCountDown();

  const Event_DataPage page_;
  const SongData* songData_ = nullptr;
  RoutineHandle freePeriodWatch_;

  Ref<SongPreview> preview_;
  Ref<Text> songName_, author_;
  Ref<Node> hardGroup_, unlockFlag_;
  Ref<Button> playBtn_, limitTimeFreeBtn_, unlockByCoinBtn_, unlockByAdBtn_;
  // The price beside the ad button; a template may do without it.
  Ref<Button> doubleUnlockCoinBtn_;
};

}  // namespace lanefall::inline screens
