#include "play/level/playable_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/game_log.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {
namespace {

constexpr std::int64_t kSecondMs = 1000;

bool IsLane(int line) { return line >= 1 && line <= kLaneCount; }

// The song's end in milliseconds, as a chart counts them.
int SongEndMs(double songSeconds) {
  const double ms = std::floor(songSeconds * kSecondMs);
  if (!(ms > 0)) return 0;
  return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

// Turns only happen while the hold lasts.
void KeepValidTurns(NoteData& hold, std::string_view name) {
  const std::vector<int> lanes = std::exchange(hold.TurningTrack, {});
  const std::vector<int> times = std::exchange(hold.TurningTime, {});
  for (std::size_t turn = 0; turn < lanes.size(); ++turn) {
    if (turn < times.size() && IsLane(lanes[turn]) && times[turn] >= hold.StartTime &&
        times[turn] <= hold.EndTime) {
      hold.TurningTrack.push_back(lanes[turn]);
      hold.TurningTime.push_back(times[turn]);
    } else {
      GameLog::FileError(name, "the hold at {} ms has a turn without a time or a lane, or outside the hold",
                         hold.StartTime);
    }
  }
}

void Mend(NoteData& note, ItemType kind, int songEnd, std::string_view name) {
  if (kind == ItemType::press && note.EndTime > songEnd) {
    GameLog::FileError(name, "the hold at {} ms goes on past the song's end, and is cut there",
                       note.StartTime);
    note.EndTime = songEnd;
  }
  if (kind == ItemType::press && note.EndTime > note.StartTime) return KeepValidTurns(note, name);

  if (kind == ItemType::press) {
    GameLog::FileError(name, "the hold at {} ms ends before it starts, and becomes a tap", note.StartTime);
    note.Id = kTapTileId;
  }
  note.EndTime = note.StartTime;
  note.TurningTrack.clear();
  note.TurningTime.clear();
}

// The most tiles that start within any one second, of a chart in time order.
int BusiestSecond(std::span<const NoteData> chart) {
  int busiest = 0;
  for (auto first = chart.begin(), last = chart.begin(); last != chart.end(); ++last) {
    while (std::int64_t{last->StartTime} - first->StartTime >= kSecondMs) ++first;
    busiest = std::max(busiest, static_cast<int>(last - first) + 1);
  }
  return busiest;
}

// The rows by their start times. Those that start together keep their order, and so do their cues.
std::vector<NoteData> InTimeOrder(std::span<const NoteData> chart, std::string_view name) {
  std::vector<NoteData> rows(chart.begin(), chart.end());
  if (std::ranges::is_sorted(rows, {}, &NoteData::StartTime)) return rows;
  GameLog::FileError(name, "the rows are not in the order of their times, and are put in it");
  std::ranges::stable_sort(rows, {}, &NoteData::StartTime);
  return rows;
}

// Where a tile lies in one lane, from `from` to `to` in milliseconds; a tap's two are equal.
struct Stretch {
  int lane = 0, from = 0, to = 0;

  // One that starts with another lies over it; one that starts where a hold ends sits on top of it.
  bool Meets(const Stretch& other) const {
    return lane == other.lane && (from == other.from || (from < other.to && other.from < to));
  }
};

// A tile takes its own lane from its start to its end. A turning hold also takes each lane that it turns
// into, from the turn until it turns on or ends: another tile there would lie under its strip, where one
// finger cannot play both.
void AddStretches(const NoteData& note, std::vector<Stretch>& stretches) {
  stretches.push_back({note.Line, note.StartTime, note.EndTime});
  int lane = note.Line;
  for (std::size_t turn = 0; turn < note.TurningTrack.size(); ++turn) {
    const int time = note.TurningTime[turn];
    // As the strip is drawn: a turn into the same lane, or too near the end, is no turn.
    if (note.TurningTrack[turn] == lane || note.EndTime - time <= TurningPath::kShortestTail) continue;
    if (lane != note.Line) stretches.back().to = time;
    lane = note.TurningTrack[turn];
    stretches.push_back({lane, time, note.EndTime});
  }
}

}  // namespace

std::vector<NoteData> PlayableChart(std::span<const NoteData> chart, double songSeconds,
                                    std::string_view name) {
  const int songEnd = SongEndMs(songSeconds);
  std::vector<NoteData> playable;
  // Where the tiles kept so far lie, those that may still meet a later one.
  std::vector<Stretch> taken, stretches;
  int overlaps = 0;
  int outside = 0;
  // The cue of a row that is left out passes to the next.
  int cue = 0;
  for (NoteData& note : InTimeOrder(chart, name)) {
    if (note.Background > 0) cue = note.Background;
    const ItemData* kind = ItemDataManager::Instance().GetItem(note.Id);
    if (!kind || !IsLane(note.Line)) {
      GameLog::FileError(name, "no tile of kind {} in lane {}, at {} ms", note.Id, note.Line, note.StartTime);
      continue;
    }
    if (note.StartTime < 0 || note.StartTime > songEnd) {
      ++outside;
      continue;
    }
    Mend(note, kind->Type, songEnd, name);
    // The rows come in time order, so what ended before this one starts meets nothing more.
    std::erase_if(taken, [&](const Stretch& stretch) { return stretch.to < note.StartTime; });
    stretches.clear();
    AddStretches(note, stretches);
    if (std::ranges::any_of(stretches, [&](const Stretch& stretch) {
          return std::ranges::any_of(taken, [&](const Stretch& other) { return stretch.Meets(other); });
        })) {
      ++overlaps;
      continue;
    }
    taken.insert(taken.end(), stretches.begin(), stretches.end());
    note.Background = std::exchange(cue, 0);
    note.isEndNote = false;
    playable.push_back(std::move(note));
  }
  if (outside > 0)
    GameLog::FileError(name, "{} tiles lie outside the song, which lasts {} ms, and are left out", outside,
                       songEnd);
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
