/*
 * Describes the song rows, decides which catalogue table the manager loads, and finds songs by id.
 * The debug choice, when set, goes before the market's table. The daily free mark is kept in the
 * preferences under the song's id and not in the row, so copies of a song share it and it outlasts
 * a reload of the table.
 */
#include "core/tables/song_data.h"

#include "core/game_log.h"
#include "core/records/record_keys.h"
#include "core/tables/song_table_choice.h"
#include "engine/storage/preferences.h"
namespace lanefall::inline core {
namespace {

// Cells may give the word or the number: "Ad" and "2" both store Ad.
const Columns::Enumeration kSongDataUnlockTypeNames{"SongDataUnlockType",
                                                    {{"Free", 0}, {"Coin", 1}, {"Ad", 2}, {"CoinAndAd", 3}}};

// Apart from the manager, whose constructor reads it.
struct DebugChoice {
  std::string table;
};

std::string DailyFreeKey(int songId) { return std::to_string(songId) + RecordKey::kIsDailyFreeSongSuffix; }

}  // namespace

void SongData::Describe(Columns& columns) {
  columns.Add("SongId", SongId)
      .Add("SortId", SortId)
      .Add("Name", Name)
      .Add("Author", Author)
      .Add("Cover", Cover)
      .Add("Reward", Reward)
      .Add("UnlockType", UnlockType, kSongDataUnlockTypeNames)
      .Add("UnlockNum", UnlockNum)
      .Add("Scene", Scene)
      .Add("Note", Note)
      .Add("File", File)
      .Add("Hard", Hard)
      .Add("StarProgess", StarProgess)
      .Add("PortalOver", PortalOver)
      .Add("TryStart", TryStart)
      .Add("TryEnd", TryEnd)
      .Add("TotalHitCount", TotalHitCount)
      .Add("Tag", Tag)
      .Add("isDiy", isDiy)
      .Add("bpm", bpm)
      .Add("speed", speed)
      .Add("Section", Section)
      .Add("HideSectionOnRecommondOn", HideSectionOnRecommondOn)
      .Add("SongType", SongType)
      .Add("CardType", CardType)
      .Add("offset", offset)
      .Add("OrignSortID", OrignSortID);
}

bool SongData::isDailyFreeSong() const { return Shared<Preferences>().GetInt(DailyFreeKey(SongId)) == 1; }
// Clearing the mark writes 0 and leaves the key in place; isDailyFreeSong takes 1 alone as free.
void SongData::SetDailyFreeSong(bool free) const { Shared<Preferences>().SetInt(DailyFreeKey(SongId), free); }

std::string SongDataManager::TableName() {
  // A choice of "SoundData_jp" gives "Tables/SoundData_jp". While it is empty, the market is
  // gathered afresh on each call.
  return debugStr().empty() ? ChooseSongTable(Market::Current()) : "Tables/" + debugStr();
}

// The reference is to the shared choice itself, so assigning to it is how the table is switched.
std::string& SongDataManager::debugStr() { return Shared<DebugChoice>().table; }

SongData* SongDataManager::GetSongBySongId(int songId) const {
  for (SongData& song : GetAllItem()) {
    if (song.SongId == songId) return &song;
  }
  GameLog::Error("No such song sortId:   {}", songId);
  return nullptr;
}

}  // namespace lanefall::inline core
