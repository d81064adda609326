/*
 * Ties the columns of the tile kinds and of the charts to their row fields, with the tile type
 * spelled as a word in its cells.
 */
#include "core/tables/note_data.h"

namespace lanefall::inline core {
namespace {

// Cells must match these spellings exactly, case included; "press" stores 2.
const Columns::Enumeration kItemTypeNames{"ItemType", {{"click", 1}, {"press", 2}}};

}  // namespace

void ItemData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("Type", Type, kItemTypeNames)
      .Add("Score", Score)
      .Add("DefaultLength", DefaultLength);
}

void NoteData::Describe(Columns& columns) {
  columns.Add("Line", Line)
      .Add("StartTime", StartTime)
      .Add("EndTime", EndTime)
      .Add("Id", Id)
      .Add("isEndNote", isEndNote)
      .Add("Background", Background)
      .Add("TurningTrack", TurningTrack)
      .Add("TurningTime", TurningTime);
}

}  // namespace lanefall::inline core
