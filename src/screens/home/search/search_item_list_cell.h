#pragma once

#include "engine/toolkit/recycling_list.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline core {
struct SongData;
}

namespace lanefall::inline screens {

// A tile of a strip. A tap plays its song, after an ad if the song is locked. Its node is named after the
// song, as "Tile1001", or else "ImportTile".
class SearchItemListCell : public ListCell, public IAdRewardedItem {
 public:
  // Without a song it is the tile that leads to the device's music. With `showCrown`, crowns that have been
  // won take the place of the stars.
  void Refresh(const SongData* song, bool showCrown);

  // Plays the song that the ad unlocked, if the player still waits for it here. The tile may be showing
  // another by then.
  void OnAdRewarded(bool latest, int songId) override;

 private:
  void OnCreate() override;
  void OnCardBtnClick();

  void ShowImportTile();
  void ShowSong(const SongData& song, bool showCrown);

  const SongData* songData_ = nullptr;
};

}  // namespace lanefall::inline screens
