#pragma once

#include <array>

#include "analysis/rhythm/beat_finder.h"
#include "analysis/rhythm/beat_grid.h"
#include "platform/thread_pool.h"

namespace lanefall::inline analysis {

// Lays a song's beat grid from its flux. A counter runs through each beat and places the next; every 20
// frames a run of the `BeatFinder` on the thread pool works out the beat's length and phase from the last
// ten seconds, while the analysis goes on. A run's result is taken ten frames after it started, or at the
// end, and counts from the frame that started it, so a song always gets the same grid however the threads
// fare.
class BeatTracker {
 public:
  // The seconds of a frame, and the pool on which the runs are made.
  BeatTracker(float frameLength, ThreadPool& pool) : frameLength_(frameLength), pool_(pool) {}
  // Waits for a run that is still under way.
  ~BeatTracker();
  BeatTracker(const BeatTracker&) = delete;
  BeatTracker& operator=(const BeatTracker&) = delete;

  // Takes the flux of each frame in turn. The beats are placed ten seconds behind it.
  void TrackBeat(float sample);
  // After the last frame, in this order: carry the grid back to the song's start, and on to its end. A grid
  // too short to be trusted is left alone.
  void FillStart();
  void FillEnd();

  const BeatGrid& Grid() const { return grid_; }
  // A run that fails ends there: what it had found stays, and the tracking goes on.
  int FailedRuns() const { return failedRuns_; }

 private:
  // Queues a run over the last ten seconds.
  void FindBeat();
  // Waits for the last run, and takes its length and phase.
  void TakeBeat();
  void AddBeat(int frame, float length);
  // Votes for the tempo of the last beats, and returns the one that leads.
  int VoteForTempo(float beatFrames);

  float frameLength_;
  ThreadPool& pool_;
  int failedRuns_ = 0;
  // While a run is under way, it is the run's alone.
  BeatFinder finder_;
  ThreadPool::Task run_;
  BeatFinder::Signal signalBuffer_{};
  // The signal of the last run.
  BeatFinder::Signal currentSignal_{};
  int index_ = 0;
  // Ticks since the last beat, and what they were when the last run was queued.
  int sync_ = 0;
  int syncOld_ = 0;
  // In ticks, as the last run found it.
  int currentBeatLength_ = 0;
  std::array<int, 200> bpmHistogram_{};
  BeatGrid grid_;
};

}  // namespace lanefall::inline analysis
