#pragma once

#include <array>

#include "analysis/rhythm/beat_finder.h"
#include "analysis/rhythm/beat_grid.h"

namespace lanefall::inline analysis {

// Lays a song's beat grid from its flux. A counter runs through each beat and places the next; every 20
// frames the `BeatFinder` gives it the beat's length and nudges it towards the phase. A run's result counts
// from the frame that started it, so a song always gets the same grid.
class BeatTracker {
 public:
  // The seconds of a frame.
  explicit BeatTracker(float frameLength) : frameLength_(frameLength) {}

  // Takes the flux of each frame in turn. The beats are placed ten seconds behind it.
  void TrackBeat(float sample);
  // After the last frame, in this order: carry the grid back to the song's start, and on to its end. A grid
  // too short to be trusted is left alone.
  void FillStart();
  void FillEnd();

  const BeatGrid& Grid() const { return grid_; }

 private:
  void FindBeat();
  void AddBeat(int frame, float length);
  // Votes for the tempo of the last beats, and returns the one that leads.
  int VoteForTempo(float beatFrames);

  float frameLength_;
  BeatFinder finder_;
  BeatFinder::Signal signalBuffer_{};
  int index_ = 0;
  // Ticks since the last beat.
  int sync_ = 0;
  std::array<int, 200> bpmHistogram_{};
  BeatGrid grid_;
};

}  // namespace lanefall::inline analysis
