#pragma once

#include "screens/home/cards/cell_for_play_song.h"

namespace lanefall::inline screens {

// A song's card on a result screen. Its song starts in place of the finished round.
class ResultWndCell : public CellForPlaySong {
 public:
  ResultWndCell() : CellForPlaySong(Event_DataPage::result) {}

 private:
  void PlaySong(const SongData& song) override;
  void EnterGame(const SongData& song) override;
};

}  // namespace lanefall::inline screens
