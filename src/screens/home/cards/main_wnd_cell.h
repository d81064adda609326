#pragma once

#include "screens/home/cards/cell_for_play_song.h"

namespace lanefall::inline screens {

// The song card of the home, album and search lists. To the base it adds stars or crowns, the new and hot
// marks and the favourite's heart. Its row is `kSongRowHeight` high.
//
// Field: `isInMainWnd`, for the home list's own template.
class MainWndCell : public CellForPlaySong {
 public:
  MainWndCell() : CellForPlaySong(Event_DataPage::main) {}

  // For `ListSource::GetCellView` of any list but the home list.
  static MainWndCell& Take(RecyclingList& list, const SongData& song, bool isShowCrown = false);

  // With `isShowCrown` it shows the crowns' places even before one is won.
  void Init(const SongData& song, bool isShowCrown = false);
  void HideStarCrown();

  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnRefresh(const SongData& song) override;
  void PlaySong(const SongData& song) override;
  void OnCollectBtnClick();
  void OnNotCollectBtnClick();

  void ShowResult(const SongData& song);
  void ShowSeason(const SongData& song);

  bool isInMainWnd_ = false;
  bool openCrown_ = false;
  Ref<Node> starGroup_, crownGroup_, newFlag_, hotFlag_, classicFlag_, christmasBg_, carnivalBg_,
      christmasFlag_;
  // A stripe in the colour of the difficulty, on a song that is open.
  Ref<Image> showFlag_;
  Ref<Button> isColletBtn_, noColletBtn_;
};

}  // namespace lanefall::inline screens
