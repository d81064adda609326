/*
 * Derives a song's tiles from its melody and writes them as a table. Notes are chosen by weight,
 * made into taps and holds, and given lanes; style cues, turns and doubles follow. Turns come
 * after the lanes because a hold bends towards the next tile's lane. Doubles come last because
 * until then tile i stands for note i, and the steps before them rely on one tile per row.
 */
#include "bake/music/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bake/music/lanes.h"
#include "bake/text/sheet.h"
#include "core/tables/note_data.h"

namespace lanefall::bake {
namespace {

// Entry 0 belongs to difficulty 1. A field left out is 0, which switches that feature off, so the
// first entry has neither turns nor doubles.
constexpr std::array<Difficulty, kHardest> kDifficulties = {{
    {.speed = 0.52, .leastGap = 400},
    {.speed = 0.66, .leastGap = 270, .holdsPerTurn = 2},
    {.speed = 0.80, .leastGap = 200, .holdsPerTurn = 2, .barsPerDouble = 4},
    {.speed = 0.95, .leastGap = 165, .holdsPerTurn = 1, .barsPerDouble = 2},
    {.speed = 1.10, .leastGap = 125, .holdsPerTurn = 1, .barsPerDouble = 2},
}};

constexpr int kLongestHold = 2400;
constexpr int kShortestHold = 450;
constexpr double kShortestHoldInTaps = 1.3;
// Both thumbs need this long to come to a double, and to leave it.
constexpr int kRoomAroundDouble = 165;

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// A note of the melody where it sounds.
struct Heard {
  // Points into the Score, which must outlive the chosen notes.
  const Section* section = nullptr;
  Note note;

  int Start() const { return Milliseconds(section->SecondsAt(note.tick)); }
  int End() const { return Milliseconds(section->SecondsAt(note.tick + note.ticks)); }

  // Strong beats and long notes are those that a listener taps along to.
  double Weight() const {
    // Where the beat is a quarter, a note on the bar line that lasts one beat weighs 3 + 1.5 =
    // 4.5, and an eighth between two beats weighs 1 + 0.75 = 1.75. Length stops counting at two
    // beats.
    const std::array units = {section->barTicks, section->beatTicks, kTicksPerQuarter / 2};
    const auto metre = std::ranges::count_if(units, [&](int unit) { return note.tick % unit == 0; });
    return static_cast<double>(metre) +
           1.5 * std::min(2.0, static_cast<double>(note.ticks) / section->beatTicks);
  }
};

std::vector<Heard> ChooseNotes(const Score& score, int leastGap) {
  std::vector<Heard> candidates;
  for (const Section& section : score.sections) {
    for (const Note& note : section.melody) candidates.push_back({&section, note});
  }
  // The sort is stable, so of two equally heavy notes the earlier one in the score gets the first
  // claim to its place.
  std::ranges::stable_sort(candidates, std::greater(), &Heard::Weight);

  std::map<int, Heard> byStart;
  for (const Heard& candidate : candidates) {
    // Finds the first chosen start later than one gap before the candidate. With a gap of 400 and
    // a candidate at 1000, any start from 601 to 1399 refuses it, while 600 and 1400 do not. A
    // second note at the same start is refused too.
    const auto near = byStart.upper_bound(candidate.Start() - leastGap);
    if (near == byStart.end() || near->first >= candidate.Start() + leastGap)
      byStart.emplace(candidate.Start(), candidate);
  }
  std::vector<Heard> chosen;
  for (const auto& [start, heard] : byStart) chosen.push_back(heard);
  return chosen;
}

// A note that outlasts a beat is held, and let go in time for the next tile.
Chart MakeTiles(const std::vector<Heard>& notes, const Difficulty& difficulty, const Field& field) {
  // The larger of a fixed time and a length on screen. If a tap were 400 units long, 520 units
  // would take 521 ms at speed 0.52, which rules; at speed 1.10 they take 247 ms, and 450 rules.
  const int shortest = std::max(kShortestHold, field.Milliseconds(field.tapLength * kShortestHoldInTaps));
  Chart chart;
  for (size_t i = 0; i < notes.size(); ++i) {
    const Heard& heard = notes[i];
    const int start = heard.Start();
    int end = std::min(heard.End(), start + kLongestHold);
    // With a gap of 400 the hold ends at least 266 ms before the next tile: if that starts at
    // 2000, the hold is over by 1734.
    if (i + 1 < notes.size()) end = std::min(end, notes[i + 1].Start() - difficulty.leastGap * 2 / 3);
    const bool held = heard.note.ticks > heard.section->beatTicks && end - start >= shortest;
    chart.push_back({.start = start,
                     .end = held ? end : start,
                     .pitch = heard.note.pitch,
                     .sourceLine = heard.section->line});
  }
  return chart;
}

void AddStyleCues(Chart& chart, const Score& score) {
  for (const Section& section : score.sections) {
    // The search needs the chart sorted by start. A section with no tile of its own marks the
    // first tile after it, and a later section that finds the same tile overwrites the style.
    const auto first = std::ranges::lower_bound(chart, Milliseconds(section.start), {}, &Tile::start);
    if (section.style != 0 && first != chart.end()) first->style = section.style;
  }
}

// A hold turns one lane, towards the next tile, as near its middle as the bend fits.
void AddTurns(Chart& chart, int holdsPerTurn, const Field& field) {
  int longHolds = 0;
  for (size_t i = 0; i < chart.size(); ++i) {
    Tile& tile = chart[i];
    const int earliest = tile.start + field.RoomBeforeTurn();
    const int latest = tile.end - field.RoomAfterTurn();
    // Taps and holds too short to bend are skipped before the counter moves, so with holdsPerTurn
    // 2 it is the second, fourth and sixth hold with room that turn. The test also guarantees the
    // ordered bounds that std::clamp needs below.
    if (earliest > latest || ++longHolds % holdsPerTurn != 0) continue;
    const int next = i + 1 < chart.size() ? chart[i + 1].lane : tile.lane;
    // When the next tile shares the lane, or there is none, the hold turns towards the middle: 2
    // goes to 3, and 4 goes to 3. Either way the new lane stays within 1 to 4.
    const bool rightwards = next == tile.lane ? IsLeftLane(tile.lane) : next > tile.lane;
    tile.turns.push_back(
        {tile.lane + (rightwards ? 1 : -1), std::clamp((tile.start + tile.end) / 2, earliest, latest)});
  }
}

// The lane of a second tile beside the tap `chart[index]`, for the other thumb; 0 when there is no room.
int LaneForDouble(const Chart& chart, size_t index, const Field& field) {
  // Both neighbours are read, so the index must be neither the first nor the last.
  const Tile& before = chart[index - 1];
  const Tile& tile = chart[index];
  const Tile& after = chart[index + 1];
  if (tile.IsHold() || std::min(tile.start - before.end, after.start - tile.start) < kRoomAroundDouble)
    return 0;
  // Two lanes over is the same place under the other thumb: 1 pairs with 3, and 2 with 4.
  const int lane = IsLeftLane(tile.lane) ? tile.lane + 2 : tile.lane - 2;
  const bool touchesBefore = before.lane == lane && before.Top(field) > tile.start;
  const bool touchesAfter = after.lane == lane && tile.Top(field) > after.start;
  return touchesBefore || touchesAfter ? 0 : lane;
}

// The second tile stands for the chord that is struck on the bar line.
Chart WithDoubles(const Chart& chart, const std::vector<Heard>& notes, int barsPerDouble,
                  const Field& field) {
  Chart doubled;
  for (size_t i = 0; i < chart.size(); ++i) {
    doubled.push_back(chart[i]);
    // With barsPerDouble 4, the notes at tick 0, at four bars and at eight bars qualify.
    const bool opensBar = notes[i].note.tick % (barsPerDouble * notes[i].section->barTicks) == 0;
    if (!opensBar || i == 0 || i + 1 == chart.size()) continue;
    if (const int lane = LaneForDouble(chart, i, field)) {
      // The copy keeps the start, style and pitch and differs in its lane alone. It has no turns
      // to carry over, since holds are refused a double.
      doubled.push_back(chart[i]);
      doubled.back().lane = lane;
    }
  }
  return doubled;
}

}  // namespace

const Difficulty& DifficultyOf(int hard) { return kDifficulties.at(hard - 1); }

Chart DeriveChart(const Score& score, const Difficulty& difficulty, const Field& field) {
  const std::vector<Heard> notes = ChooseNotes(score, difficulty.leastGap);
  Chart chart = MakeTiles(notes, difficulty, field);
  AssignLanes(chart, field);
  AddStyleCues(chart, score);
  // Both steps take a remainder by their count, so a 0 must not reach them.
  if (difficulty.holdsPerTurn > 0) AddTurns(chart, difficulty.holdsPerTurn, field);
  return difficulty.barsPerDouble > 0 ? WithDoubles(chart, notes, difficulty.barsPerDouble, field) : chart;
}

std::string ChartText(const Chart& chart) {
  std::string text =
      TableLine({"Lane", "Kind", "Start (ms)", "End (ms)", "Style", "Turns to", "Turns at (ms)"}) +
      TableLine({"Line", "Id", "StartTime", "EndTime", "Background", "TurningTrack", "TurningTime"});
  for (const Tile& tile : chart) {
    // The two lists run in parallel: the nth lane and the nth time belong to the same turn. Both
    // cells are empty for a tile that does not turn.
    std::vector<int> lanes;
    std::vector<int> times;
    for (const Turn& turn : tile.turns) {
      lanes.push_back(turn.lane);
      times.push_back(turn.time);
    }
    text += TableLine({fmt::to_string(tile.lane), fmt::to_string(tile.IsHold() ? kHoldTileId : kTapTileId),
                       fmt::to_string(tile.start), fmt::to_string(tile.end), fmt::to_string(tile.style),
                       fmt::to_string(fmt::join(lanes, ",")), fmt::to_string(fmt::join(times, ","))});
  }
  return text;
}

}  // namespace lanefall::bake
