#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// The values 4, 5 and 6 also occur in the tables, and mean free.
enum class SongDataUnlockType { Free = 0, Coin = 1, Ad = 2, CoinAndAd = 3 };

// A song of the catalogue, or one that the player imported (whose id may be negative).
struct SongData {
  int SongId = 0;
  int SortId = 0;  // order in lists
  std::string Name;
  std::string Author;
  std::string Cover = "0";
  int Reward = 0;  // coins for a full play
  SongDataUnlockType UnlockType = SongDataUnlockType::Free;
  int UnlockNum = 0;             // price in coins
  std::vector<int> Scene;        // `SceneData` ids, of which a round takes one at random
  std::string Note;              // the chart's name
  std::string File;              // the audio's name
  int Hard = 0;                  // difficulty, 1 to 5
  std::vector<int> StarProgess;  // the three star times in milliseconds, worked out anew when the audio loads
  int PortalOver = 0;
  float TryStart = 0;  // the preview, in seconds
  float TryEnd = 0;
  int TotalHitCount = 0;
  int Tag = 0;  // 1 new, 2 hot
  bool isDiy = false;
  float bpm = 0;
  float speed = 0;  // canvas heights a second
  int Section = 0;  // `MainUIData` id
  bool HideSectionOnRecommondOn = false;
  int SongType = 0;           // the home list's filter
  std::vector<int> CardType;  // genres
  float offset = 0;           // seconds; when not 0, the round's music offset
  int OrignSortID = 0;        // the `SortId` that a daily free song returns to

  bool isDailyFreeSong() const;
  void SetDailyFreeSong(bool free) const;
  static SongData Clone(const SongData& song) { return song; }

  int Key() const { return SongId; }
  void Describe(Columns& columns);
};

class SongDataManager : public TableManager<SongData, SongDataManager> {
 public:
  // The catalogue of the player's market (see song_table_choice.h), unless `debugStr` names another.
  static std::string TableName();

  // The first row with the id. Logs an error and gives null when there is none.
  SongData* GetSongBySongId(int songId) const;

  // The debug panel's choice among `tableList`, which takes effect with `Reload`.
  static std::string& debugStr();
  static constexpr std::array tableList{"SoundData_ru", "SoundDataIOS_ru", "SoundData_pt", "SoundDataIOS_pt",
                                        "SoundData_es", "SoundDataIOS_es", "SoundData",    "SoundDataIOS",
                                        "SoundData_jp", "SoundDataIOS_jp", "SoundData_ar", "SoundDataIOS_us",
                                        "SoundData_us", "SoundData_vn"};
};

}  // namespace lanefall::inline core
