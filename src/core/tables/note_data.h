#pragma once

#include <string>
#include <vector>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// The ids of the two `ItemData` rows.
inline constexpr int kTapTileId = 1101;
inline constexpr int kHoldTileId = 1201;

enum class ItemType { click = 1, press = 2 };

// A kind of tile.
struct ItemData {
  int Id = 0;
  ItemType Type = ItemType::click;
  int Score = 0;
  float DefaultLength = 0;  // on screen, in canvas units

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class ItemDataManager : public TableManager<ItemData, ItemDataManager> {
 public:
  static std::string TableName() { return "Tables/ItemData"; }
};

// One tile of a chart. Times are milliseconds from the start of the song.
struct NoteData {
  int Line = 0;                   // lane, 1 to 4 from the left
  int StartTime = 0;              // when the tile reaches the touch line
  int EndTime = 0;                // when a hold ends
  int Id = 0;                     // `ItemData` id
  bool isEndNote = false;         // set by the spawner on the last row
  int Background = 0;             // above 0, the cue to switch to that style of the skin, counted from 1
  std::vector<int> TurningTrack;  // the lanes that a turning hold moves to
  std::vector<int> TurningTime;   // and when

  bool isTurning() const { return !TurningTrack.empty(); }

  int Key() const { return 0; }
  void Describe(Columns& columns);
};

// The charts, by `Const::GetNotePath` of their names.
class NoteDataManager : public TableListManager<NoteData, NoteDataManager> {};

}  // namespace lanefall::inline core
