/*
 * Answers questions about song unlocks and ad gaps from the player's stored records, and carries
 * out a song's unlock or purchase. `BuySongWithCoins` does its unlocking through
 * `MarkSongUnlocked`, and both ad checks measure time through `HappenedWithin`. Nothing is cached
 * here: each call reads the records afresh.
 */
#include "core/global_func.h"

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/album_data.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "core/time/calendar.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "platform/folders.h"
#include "platform/music_library.h"

namespace lanefall::GlobalFunc {
namespace {

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

// A stored time ahead of the clock means that the clock has been set back since; it counts as long past, or
// the ads would stay blocked until the clock caught up.
bool HappenedWithin(std::string_view dateRecord, int secondsEntry) {
  // A record from which no elapsed time can be had counts as not recent. The gap's last second
  // still counts as within it.
  const std::optional<double> since = SecondsSince(Records().GetRecordDataStr(dateRecord));
  return since && *since >= 0 && *since <= ConfigValue(secondsEntry);
}

}  // namespace

bool IsSongUnlocked(int songId) {
  return Records().GetRecordDataInt(RecordKey::kUnlockSongList, songId) != 0;
}
// A locked song that was played in the free period kept its stars out of the total; they join it now.
void MarkSongUnlocked(int songId) {
  // The id may belong to either table, and the song table is asked first. An id found in neither
  // is still marked as unlocked, but adds no stars.
  const SongData* song = SongDataManager::Instance().GetItem(songId);
  if (!song) song = SongAlbumDataManager::Instance().GetItem(songId);
  // Must be read before the unlock is stored: `IsSongLocked` looks at that same record and would
  // then answer false, and the stars would never be added.
  const bool wasLocked = song && IsSongLocked(*song);
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetRecordDataInt(RecordKey::kUnlockSongList, 1, songId);
  if (wasLocked)
    Records().SetGame_Star(Records().Game_Star() +
                           Records().GetRecordDataInt(RecordKey::kSongStarList, songId));
}

bool IsSongLocked(const SongData& song) {
  using enum SongDataUnlockType;
  // A song with any other unlock type is never locked, whatever its unlock record says.
  const bool hasPrice = song.UnlockType == Coin || song.UnlockType == Ad || song.UnlockType == CoinAndAd;
  return hasPrice && !IsSongUnlocked(song.SongId);
}

bool BuySongWithCoins(const SongData& song) {
  const int coins = Records().Game_Coin();
  // A price equal to the balance is accepted: 100 coins buy a song for 100 and leave 0.
  if (IsSongUnlocked(song.SongId) || coins < song.UnlockNum) return false;

  // Spans both the payment and `MarkSongUnlocked`, which opens a transaction of its own inside
  // this one.
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetGame_Coin(coins - song.UnlockNum);
  MarkSongUnlocked(song.SongId);
  return true;
}

bool IsInterstitialCoolingDown() {
  using namespace ConfigEntry;
  return HappenedWithin(RecordKey::kPrepareAdiTime, Records().IsInTargetIp("RU")
                                                        ? kInterstitialGapSecondsRussia
                                                        : kInterstitialGapSeconds);
}

bool IsNativeAdAllowed() {
  if (Records().IsInTargetIp("RU", /*removeInIpApi=*/true)) return false;
  const std::string lastFullScreen = Records().GetRecordDataStr(RecordKey::kPrepareAdiTime);
  const std::string lastNative = Records().GetRecordDataStr(RecordKey::kNativeNormalCdRecord);
  // With neither date stored there is no gap to wait out, so the log line and the checks below are
  // skipped.
  if (lastFullScreen.empty() && lastNative.empty()) return true;

  LogInfo("全局CD记录时间：{},NativeCD记录时间：{}，当前时间：{}", lastFullScreen, lastNative,
          EnUs::DateTime(LocalNow()));
  return !IsInterstitialCoolingDown() &&
         !HappenedWithin(RecordKey::kNativeNormalCdRecord, ConfigEntry::kNativeAdGapSeconds);
}

std::map<std::string, std::string> ScanningSongs() {
  std::map<std::string, std::string> songs;
  for (const auto& file : Shared<MusicLibrary>().Scan()) songs.emplace(file.stem().string(), file.string());
  return songs;
}

std::string GetPersisentPath() { return "file://" + Shared<Folders>().data.string(); }

}  // namespace lanefall::GlobalFunc
