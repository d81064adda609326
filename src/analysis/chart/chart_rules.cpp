#include "analysis/chart/chart_rules.h"

#include <algorithm>
#include <array>

#include "analysis/signal/spectra.h"

namespace lanefall::inline analysis {
namespace {

using Notes = std::vector<NoteData>;

constexpr int kLanes = 4;
constexpr float kQuietEnds = 1;
constexpr float kLeastStrength = 3;
constexpr float kUnpatternedChance = 0.3f;
constexpr int kBackgrounds = 3;
constexpr float kFirstCueShare = 0.33f;
constexpr float kSecondCueShare = 0.66f;

// The lanes of four notes in a row; 0 is a lane drawn at random.
using Pattern = std::array<int, 4>;
constexpr std::array<Pattern, 7> kPatterns{
    {{0, 0, 0, 0}, {1, 3, 2, 4}, {1, 4, 1, 4}, {1, 2, 4, 3}, {4, 1, 4, 1}, {4, 3, 2, 1}, {2, 1, 3, 2}}};
constexpr const Pattern& kRandomLanes = kPatterns[0];

// None of those that may follow a lane begins on it.
const Pattern& PatternAfter(int lane, Random& random) {
  constexpr std::array kAfterFirst{4, 5, 6};
  constexpr std::array kAfterSecond{0, 1, 2, 3, 4, 5};
  constexpr std::array kAfterFourth{0, 1, 2, 3, 6};
  if (lane == 1) return kPatterns[random.Pick(kAfterFirst)];
  if (lane == 2) return kPatterns[random.Pick(kAfterSecond)];
  if (lane == 3) return random.Pick(kPatterns);
  return kPatterns[random.Pick(kAfterFourth)];
}

// A number from 1 to `most`.
int DrawOtherThan(int taken, int most, Random& random) {
  int drawn = taken;
  while (drawn == taken) drawn = random.Range(1, most + 1);
  return drawn;
}

bool IsTap(const NoteData& note) { return note.Id == kTapTileId; }

Notes TapsAt(std::span<const Onset> onsets, const ChartRules& rules) {
  Notes taps;
  float last = 0;
  for (const Onset& onset : onsets) {
    const auto sample = static_cast<float>(std::int64_t{onset.index} * kFrameSpacing);
    const float time = sample / static_cast<float>(rules.samples) * rules.length;
    const bool isInside = time > kQuietEnds && time < rules.length - kQuietEnds;
    if (!isInside || onset.strength <= kLeastStrength || time - last <= rules.gap) continue;
    taps.push_back({.StartTime = static_cast<int>(time * 1000), .Id = kTapTileId});
    last = time;
  }
  return taps;
}

// A hold swallows the notes that start up to its end.
Notes WithHolds(const Notes& taps, const ChartRules& rules, Random& random) {
  const float holdLength = 2 * rules.gap * 1000;
  Notes notes;
  float heldUntil = -1;
  for (NoteData note : taps) {
    const bool isHold = random.Value() < rules.holdChance;
    if (static_cast<float>(note.StartTime) <= heldUntil) continue;
    if (isHold) {
      note.Id = kHoldTileId;
      note.EndTime = note.StartTime + static_cast<int>(holdLength);
      heldUntil = static_cast<float>(note.StartTime) + holdLength;
    }
    notes.push_back(note);
  }
  return notes;
}

// After the first note they go in groups of four, and never twice on one lane.
void ChooseLanes(Notes& notes, Random& random) {
  int lane = random.Range(2, 4);
  notes.front() = {.Line = lane, .StartTime = notes.front().StartTime, .Id = kTapTileId};
  const bool opensWithTaps = notes.size() > 3 && std::all_of(notes.begin() + 1, notes.begin() + 4, IsTap);

  for (std::size_t first = 1; first < notes.size(); first += kRandomLanes.size()) {
    const bool isPatterned = (first > 1 || opensWithTaps) && random.Value() >= kUnpatternedChance;
    const Pattern& pattern = isPatterned ? PatternAfter(lane, random) : kRandomLanes;
    for (std::size_t i = 0; i < pattern.size() && first + i < notes.size(); ++i) {
      lane = pattern[i] != 0 ? pattern[i] : DrawOtherThan(lane, kLanes, random);
      notes[first + i].Line = lane;
    }
  }
}

// A double's partner is two lanes away, one for each thumb.
void AddDoubles(Notes& notes, const ChartRules& rules, Random& random) {
  const std::size_t singles = notes.size();
  for (std::size_t i = 0; i < singles; ++i) {
    if (random.Value() >= rules.doubleChance) continue;
    NoteData partner = notes[i];
    partner.Line += partner.Line <= 2 ? 2 : -2;
    const bool isCrowded = (i > 0 && notes[i - 1].Line == partner.Line) ||
                           (i + 1 < singles && notes[i + 1].Line == partner.Line);
    if (!isCrowded) notes.push_back(partner);
  }
  std::ranges::stable_sort(notes, {}, &NoteData::StartTime);
}

// A round starts on background 1, and each cue changes it.
void AddCues(Notes& notes, const ChartRules& rules, Random& random) {
  const int firstCue = DrawOtherThan(1, kBackgrounds, random);
  const int secondCue = DrawOtherThan(firstCue, kBackgrounds, random);

  auto note = notes.rbegin();
  const auto cueLastBefore = [&](float share, int cue) {
    note = std::find_if(note, notes.rend(), [&](const NoteData& candidate) {
      return static_cast<float>(candidate.StartTime) * 0.001f < share * rules.length;
    });
    if (note != notes.rend()) note++->Background = cue;
  };
  cueLastBefore(kSecondCueShare, secondCue);
  cueLastBefore(kFirstCueShare, firstCue);
}

}  // namespace

std::vector<NoteData> MakeChart(std::span<const Onset> onsets, const ChartRules& rules, Random& random) {
  Notes notes = WithHolds(TapsAt(onsets, rules), rules, random);
  if (notes.empty()) return notes;
  ChooseLanes(notes, random);
  AddDoubles(notes, rules, random);
  AddCues(notes, rules, random);
  return notes;
}

}  // namespace lanefall::inline analysis
