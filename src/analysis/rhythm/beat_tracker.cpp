#include "analysis/rhythm/beat_tracker.h"

#include <algorithm>
#include <cmath>

namespace lanefall::inline analysis {
namespace {

constexpr int kBeatTrackInterval = 20;
// The frames that the analysis goes on for while a run works, before it takes the run's result. They are
// always the same, so that the threads' speed never shows in the grid.
constexpr int kRunFrames = 10;
constexpr int kNudgeTicks = 2;
// A beat's tempo comes from this many intervals before it.
constexpr int kTempoIntervals = 11;
// Above the most votes every tempo loses some, so that a new one can still win.
constexpr int kMostTempoVotes = 20;
constexpr int kTempoVotesForgotten = 10;

constexpr int kBeatsToFillStart = 10;
constexpr int kBeatsSampledAtStart = 20;
constexpr int kBeatsToFillEnd = 40;
constexpr int kBeatsSampledAtEnd = 30;

using BeatIterator = std::map<int, Beat>::const_iterator;

// The first of the beats that have the most common length.
Beat TypicalBeat(BeatIterator first, BeatIterator last) {
  const auto alike = [&](const auto& beat) {
    return std::count_if(first, last,
                         [&](const auto& other) { return other.second.length == beat.second.length; });
  };
  return std::ranges::max_element(first, last, {}, alike)->second;
}

}  // namespace

BeatTracker::~BeatTracker() {
  try {
    run_.Wait();
  } catch (const std::exception&) {
    // Nobody is left to take the result.
  }
}

void BeatTracker::TrackBeat(float sample) {
  std::shift_left(signalBuffer_.begin(), signalBuffer_.end(), 1);
  signalBuffer_.back() = sample;
  if (index_ > BeatFinder::kSignalFrames && index_ % kBeatTrackInterval == 0) FindBeat();
  if (index_ % kBeatTrackInterval == kRunFrames) TakeBeat();

  if (currentBeatLength_ >= BeatFinder::kShortestBeat) {
    if (sync_ > currentBeatLength_) {
      sync_ -= currentBeatLength_;
      AddBeat(index_ - BeatFinder::kSignalFrames + BeatFinder::kMarginFrames,
              static_cast<float>(currentBeatLength_) / BeatFinder::kTicksPerFrame);
    }
    sync_ += BeatFinder::kTicksPerFrame;
  }
  ++index_;
}

void BeatTracker::FindBeat() {
  TakeBeat();
  currentSignal_ = signalBuffer_;
  syncOld_ = sync_;
  run_ = pool_.Queue([this] { finder_.Run(currentSignal_); });
}

void BeatTracker::TakeBeat() {
  if (!run_.Valid()) return;
  try {
    run_.Wait();
  } catch (const std::exception&) {
    // What the run found before it failed still counts, and the tracking goes on.
    ++failedRuns_;
  }
  currentBeatLength_ = finder_.BeatLength();
  // The counter has moved on since the run was queued; it is nudged by what it was off then.
  const int error = finder_.Phase() - syncOld_;
  const int nudge = error > 0 ? kNudgeTicks : -kNudgeTicks;
  // More than half a beat off, the way round the other side is shorter.
  if (2 * std::abs(error) > currentBeatLength_) {
    sync_ -= nudge;
  } else if (std::abs(error) > kNudgeTicks) {
    sync_ += nudge;
  }
}

void BeatTracker::AddBeat(int frame, float length) {
  const int intervals = std::min(static_cast<int>(grid_.beats.size()), kTempoIntervals);
  float beatFrames = length;
  if (intervals > 0) {
    const int earlier = std::prev(grid_.beats.end(), intervals)->first;
    beatFrames = static_cast<float>(frame - earlier) / static_cast<float>(intervals);
  }
  grid_.beats[frame] = {length, static_cast<float>(VoteForTempo(beatFrames)), frame};
}

int BeatTracker::VoteForTempo(float beatFrames) {
  const long tempo = std::lrint(60 / (beatFrames * frameLength_));
  ++bpmHistogram_[std::clamp<long>(tempo, 0, std::ssize(bpmHistogram_) - 1)];

  const auto leader = std::ranges::max_element(bpmHistogram_);
  if (*leader > kMostTempoVotes)
    for (int& votes : bpmHistogram_) votes = std::max(votes - kTempoVotesForgotten, 0);
  return static_cast<int>(leader - bpmHistogram_.begin());
}

void BeatTracker::FillStart() {
  TakeBeat();
  std::map<int, Beat>& beats = grid_.beats;
  if (beats.size() < kBeatsToFillStart) return;
  // The beats before the first typical one were placed while the tracker was still searching.
  const Beat anchor =
      TypicalBeat(beats.begin(), std::ranges::next(beats.begin(), kBeatsSampledAtStart, beats.end()));
  beats.erase(beats.begin(), beats.find(anchor.index));

  const float tempo = beats.rbegin()->second.bpm;
  for (float place = static_cast<float>(anchor.index) - anchor.length; place > 0; place -= anchor.length) {
    const int frame = static_cast<int>(std::lrint(place));
    beats[frame] = {anchor.length, tempo, frame};
  }
}

void BeatTracker::FillEnd() {
  const std::map<int, Beat>& beats = grid_.beats;
  if (beats.size() < kBeatsToFillEnd) return;
  const float length = TypicalBeat(std::prev(beats.end(), kBeatsSampledAtEnd), beats.end()).length;
  const int last = beats.rbegin()->first;
  const int room = static_cast<int>(static_cast<float>(index_ - last) / length);
  for (int beat = 1; beat < room; ++beat) AddBeat(last + beat * static_cast<int>(length), length);
}

}  // namespace lanefall::inline analysis
