#include "analysis/chart/chart_rules.h"

#include <algorithm>
#include <array>

#include "analysis/signal/spectra.h"

namespace lanefall::inline analysis {
namespace {

using Notes = std::vector<noteStruct>;
using Pattern = noteStruct::Model;

constexpr int kLanes = 4;
constexpr float kQuietEnds = 1;
constexpr float kLeastStrength = 3;
constexpr float kUnpatternedChance = 0.3f;
constexpr int kBackgrounds = 3;
constexpr float kFirstCueShare = 0.33f;
constexpr float kSecondCueShare = 0.66f;

// Pattern 0 is never laid as it stands: its lanes are drawn instead.
constexpr std::array<Pattern, noteStruct::kModels> kPatterns{
    {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 1, 4}, {1, 2, 4, 3}, {4, 1, 4, 1}, {4, 3, 2, 1}, {2, 1, 3, 2}}};
constexpr int kRandomLanes = 0;

// None of those that may follow a lane begins on it.
int PatternAfter(int lane, Random& random) {
  constexpr std::array kAfterFirst{4, 5, 6};
  constexpr std::array kAfterSecond{0, 1, 2, 3, 4, 5};
  constexpr std::array kAfterThird{0, 1, 2, 3, 4, 5, 6};
  constexpr std::array kAfterFourth{0, 1, 2, 3, 6};
  if (lane == 1) return random.Pick(kAfterFirst);
  if (lane == 2) return random.Pick(kAfterSecond);
  if (lane == 3) return random.Pick(kAfterThird);
  if (lane == 4) return random.Pick(kAfterFourth);
  return kRandomLanes;
}

// A number from 1 to `most`.
int DrawOtherThan(int taken, int most, Random& random) {
  int drawn = taken;
  while (drawn == taken) drawn = random.Range(1, most + 1);
  return drawn;
}

bool IsTap(const noteStruct& note) { return note.Id == kTapTileId; }

Notes TapsAt(std::span<const Onset> onsets, const ChartRules& rules) {
  Notes taps;
  float last = 0;
  for (const Onset& onset : onsets) {
    const auto sample = static_cast<float>(std::int64_t{onset.index} * kFrameSpacing);
    const float time = sample / static_cast<float>(rules.samples) * rules.length;
    const bool isInside = time > kQuietEnds && time < rules.length - kQuietEnds;
    if (!isInside || onset.strength <= kLeastStrength || time - last <= rules.gap) continue;
    taps.emplace_back(static_cast<int>(time * 1000), false, rules.gap, 0);
    last = time;
  }
  return taps;
}

// A hold swallows the notes that start up to its end: they are marked, and then taken out.
void AddHolds(Notes& notes, const ChartRules& rules, Random& random) {
  const float holdLength = 2 * rules.gap * 1000;
  for (auto note = notes.begin(); note != notes.end(); ++note) {
    // A marked note takes its draw too.
    if (random.Value() >= rules.holdChance || note->IsDelet) continue;
    *note = noteStruct(note->StartTime, true, rules.gap, 0);
    const float end = static_cast<float>(note->StartTime) + holdLength;
    for (auto next = note + 1; next != notes.end() && static_cast<float>(next->StartTime) <= end; ++next)
      *next = noteStruct(true);
  }
  std::erase_if(notes, [](const noteStruct& note) { return note.IsDelet; });
}

// The lane of a note is all that changes; what else it carries is cleared.
void PutInLane(noteStruct& note, int line) {
  note = noteStruct(line, note.StartTime, note.EndTime, note.Id, 0, 0, 0);
}

// A double's partner is two lanes away, one for each thumb.
void AddDoubles(Notes& notes, const ChartRules& rules, Random& random) {
  const std::size_t singles = notes.size();
  for (std::size_t i = 0; i < singles; ++i) {
    if (random.Value() >= rules.doubleChance) continue;
    noteStruct partner = notes[i];
    PutInLane(partner, partner.Line + (partner.Line <= 2 ? 2 : -2));
    const bool isCrowded = (i > 0 && notes[i - 1].Line == partner.Line) ||
                           (i + 1 < singles && notes[i + 1].Line == partner.Line);
    if (!isCrowded) notes.push_back(partner);
  }
  std::ranges::stable_sort(notes, {}, &noteStruct::StartTime);
}

// A round starts on background 1, and each cue changes it.
void AddCues(Notes& notes, const ChartRules& rules, Random& random) {
  const int firstCue = DrawOtherThan(1, kBackgrounds, random);
  const int secondCue = DrawOtherThan(firstCue, kBackgrounds, random);

  auto note = notes.rbegin();
  const auto cueLastBefore = [&](float share, int cue) {
    note = std::find_if(note, notes.rend(), [&](const noteStruct& candidate) {
      return static_cast<float>(candidate.StartTime) * 0.001f < share * rules.length;
    });
    if (note == notes.rend()) return;
    *note = noteStruct(note->Line, note->StartTime, note->EndTime, note->Id, 0, cue, 0);
    ++note;
  };
  cueLastBefore(kSecondCueShare, secondCue);
  cueLastBefore(kFirstCueShare, firstCue);
}

}  // namespace

noteStruct::noteStruct(int startTime, bool isHold, float gap, int line)
    : Line(line),
      StartTime(startTime),
      EndTime(isHold ? startTime + static_cast<int>(2 * gap * 1000) : 0),
      Id(isHold ? kHoldTileId : kTapTileId) {}

const noteStruct::Model& noteStruct::GetModel(int pattern) { return kPatterns.at(pattern); }

std::vector<noteStruct> MakeChart(std::span<const Onset> onsets, const ChartRules& rules, Random& random) {
  Notes notes = TapsAt(onsets, rules);
  AddHolds(notes, rules, random);
  if (notes.empty()) return notes;
  CheckPointPos(notes, random);
  AddDoubles(notes, rules, random);
  AddCues(notes, rules, random);
  return notes;
}

// After the first note they go in groups of four, and never twice on one lane.
void CheckPointPos(std::vector<noteStruct>& notes, Random& random) {
  if (notes.empty()) return;
  int lane = random.Range(2, 4);
  notes.front() = noteStruct(notes.front().StartTime, false, 0, lane);
  const bool opensWithTaps = notes.size() > 3 && std::all_of(notes.begin() + 1, notes.begin() + 4, IsTap);

  constexpr std::size_t kGroup = std::tuple_size_v<Pattern>;
  for (std::size_t first = 1; first < notes.size(); first += kGroup) {
    const bool isPatterned = (first > 1 || opensWithTaps) && random.Value() >= kUnpatternedChance;
    const int pattern = isPatterned ? PatternAfter(lane, random) : kRandomLanes;
    for (std::size_t i = 0; i < kGroup && first + i < notes.size(); ++i) {
      lane = pattern != kRandomLanes ? noteStruct::GetModel(pattern)[i] : DrawOtherThan(lane, kLanes, random);
      PutInLane(notes[first + i], lane);
    }
  }
}

}  // namespace lanefall::inline analysis
