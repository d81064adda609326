#pragma once

#include "core/tables/song_data.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::GlobalFunc {

// True when the song has just been bought with coins. With too few, the shortfall window opens for it. For an
// ad the answer is false, and it is for `src` to unlock the song when it is rewarded.
bool UnlockSong(const SongData& song, SongDataUnlockType type, AdRequester src = {});

// A song of the table or of an album, as an ad's reward names it; null for none.
const SongData* SongToUnlock(int songId);

// Give the song or skin that a rewarded ad was watched for, whatever has become of the window that asked,
// unless another ad, or coins, has given it since (`Granted::Owned`), or it is in no table
// (`Granted::Nothing`).
Granted GrantSongByAd(int songId);
Granted GrantSkinByAd(int skinId);

}  // namespace lanefall::GlobalFunc
