#include "play/level/playable_chart.h"

#include <algorithm>
#include <utility>

#include "core/game_log.h"

namespace lanefall::inline play {
namespace {

bool IsLane(int line) { return line >= 1 && line <= kLaneCount; }

void KeepValidTurns(NoteData& hold) {
  const std::vector<int> lanes = std::exchange(hold.TurningTrack, {});
  const std::vector<int> times = std::exchange(hold.TurningTime, {});
  for (std::size_t turn = 0; turn < lanes.size(); ++turn) {
    if (turn < times.size() && IsLane(lanes[turn])) {
      hold.TurningTrack.push_back(lanes[turn]);
      hold.TurningTime.push_back(times[turn]);
    } else {
      GameLog::Error("[Chart] the hold at {} ms has a turn without a time or a lane", hold.StartTime);
    }
  }
}

void Mend(NoteData& note, ItemType kind) {
  if (kind == ItemType::press && note.EndTime > note.StartTime) return KeepValidTurns(note);

  if (kind == ItemType::press) {
    GameLog::Error("[Chart] the hold at {} ms ends before it starts, and becomes a tap", note.StartTime);
    note.Id = kTapTileId;
  }
  note.TurningTrack.clear();
  note.TurningTime.clear();
}

}  // namespace

std::vector<NoteData> PlayableChart(std::span<const NoteData> chart) {
  std::vector<NoteData> playable;
  // The cue of a row that is left out passes to the next.
  int cue = 0;
  for (NoteData note : chart) {
    if (note.Background > 0) cue = note.Background;
    const ItemData* kind = ItemDataManager::Instance().GetItem(note.Id);
    if (!kind || !IsLane(note.Line)) {
      GameLog::Error("[Chart] no tile of kind {} in lane {}, at {} ms", note.Id, note.Line, note.StartTime);
      continue;
    }
    Mend(note, kind->Type);
    note.Background = std::exchange(cue, 0);
    note.isEndNote = false;
    playable.push_back(std::move(note));
  }
  if (!playable.empty()) playable.back().isEndNote = true;
  return playable;
}

}  // namespace lanefall::inline play
