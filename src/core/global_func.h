#pragma once

#include <map>
#include <string>

namespace lanefall::inline core {
struct SongData;
}

// Small services that many screens share. Each floor adds those that it can serve; these are the core's.
namespace lanefall::GlobalFunc {

// Whether the song has been unlocked by coins, an ad or a reward.
bool IsSongUnlocked(int songId);
// The stars that it earned while it was locked join the total.
void MarkSongUnlocked(int songId);
// Whether the song has a price, in coins or an ad, that has not been paid.
bool IsSongLocked(const SongData& song);
// Takes the song's price and unlocks it, in one write. False, with nothing changed, when it is already
// unlocked or the coins are too few.
bool BuySongWithCoins(const SongData& song);

// The last full-screen ad is too recent for another. Russia has a gap of its own.
bool IsInterstitialCoolingDown();
// The player is not in Russia, and neither a native nor a full-screen ad was shown lately.
bool IsNativeAdAllowed();

// The device's music files by name without extension; the first of each name wins.
std::map<std::string, std::string> ScanningSongs();
// The data folder as a file address.
std::string GetPersisentPath();

}  // namespace lanefall::GlobalFunc
