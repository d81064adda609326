#pragma once

#include "core/tables/song_data.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::GlobalFunc {

// True when the song has just been bought with coins. With too few, the shortfall window opens for it. For an
// ad the answer is false, and it is for `src` to unlock the song when it is rewarded.
bool UnlockSong(const SongData& song, SongDataUnlockType type, AdRequester src = {});

}  // namespace lanefall::GlobalFunc
