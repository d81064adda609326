#include "play/level/playable_chart.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/game_log.h"

namespace lanefall::inline play {
namespace {

bool IsLane(int line) { return line >= 1 && line <= kLaneCount; }

void KeepValidTurns(NoteData& hold, std::string_view name) {
  const std::vector<int> lanes = std::exchange(hold.TurningTrack, {});
  const std::vector<int> times = std::exchange(hold.TurningTime, {});
  for (std::size_t turn = 0; turn < lanes.size(); ++turn) {
    if (turn < times.size() && IsLane(lanes[turn])) {
      hold.TurningTrack.push_back(lanes[turn]);
      hold.TurningTime.push_back(times[turn]);
    } else {
      GameLog::FileError(name, "the hold at {} ms has a turn without a time or a lane", hold.StartTime);
    }
  }
}

void Mend(NoteData& note, ItemType kind, std::string_view name) {
  if (kind == ItemType::press && note.EndTime > note.StartTime) return KeepValidTurns(note, name);

  if (kind == ItemType::press) {
    GameLog::FileError(name, "the hold at {} ms ends before it starts, and becomes a tap", note.StartTime);
    note.Id = kTapTileId;
  }
  note.TurningTrack.clear();
  note.TurningTime.clear();
}

// The most tiles that start within any one second.
int BusiestSecond(std::span<const NoteData> chart) {
  std::vector<int> starts;
  for (const NoteData& note : chart) starts.push_back(note.StartTime);
  std::ranges::sort(starts);
  int busiest = 0;
  for (auto first = starts.begin(), last = starts.begin(); last != starts.end(); ++last) {
    while (*last - *first >= 1000) ++first;
    busiest = std::max(busiest, static_cast<int>(last - first) + 1);
  }
  return busiest;
}

}  // namespace

std::vector<NoteData> PlayableChart(std::span<const NoteData> chart, std::string_view name) {
  std::vector<NoteData> playable;
  // When the last tile of each lane ends.
  std::array<std::optional<int>, kLaneCount + 1> laneEnds;
  int overlaps = 0;
  // The cue of a row that is left out passes to the next.
  int cue = 0;
  for (NoteData note : chart) {
    if (note.Background > 0) cue = note.Background;
    const ItemData* kind = ItemDataManager::Instance().GetItem(note.Id);
    if (!kind || !IsLane(note.Line)) {
      GameLog::FileError(name, "no tile of kind {} in lane {}, at {} ms", note.Id, note.Line, note.StartTime);
      continue;
    }
    Mend(note, kind->Type, name);
    std::optional<int>& laneEnd = laneEnds[note.Line];
    if (laneEnd && note.StartTime <= *laneEnd) {
      ++overlaps;
      continue;
    }
    laneEnd = kind->Type == ItemType::press ? note.EndTime : note.StartTime;
    note.Background = std::exchange(cue, 0);
    note.isEndNote = false;
    playable.push_back(std::move(note));
  }
  if (overlaps > 0)
    GameLog::FileError(name, "{} tiles would overlap the one before them in their lane, and are left out",
                       overlaps);
  if (const int busiest = BusiestSecond(playable); busiest > kMostTilesInASecond) {
    GameLog::FileError(name, "refused, since {} tiles within one second are more than anyone can play",
                       busiest);
    return {};
  }
  if (!playable.empty()) playable.back().isEndNote = true;
  return playable;
}

}  // namespace lanefall::inline play
