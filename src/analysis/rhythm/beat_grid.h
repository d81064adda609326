#pragma once

#include <map>

#include "analysis/rhythm/frame_marks.h"

namespace lanefall::inline analysis {

struct Beat {
  float length = 0;  // in frames
  float bpm = 0;
  int index = 0;  // its frame

  bool operator==(const Beat&) const = default;
};

// The beats of a song. While there are none, every answer is zero.
struct BeatGrid {
  // By frame.
  std::map<int, Beat> beats;

  // The beat at or after a frame, and the one before it. Beyond an end, that end's beat.
  int NextBeatIndex(int index) const { return NextMarkedFrame(beats, index); }
  int PrevBeatIndex(int index) const { return PrevMarkedFrame(beats, index); }
  Beat NextBeat(int index) const { return beats.empty() ? Beat{} : beats.at(NextBeatIndex(index)); }
  Beat PrevBeat(int index) const { return beats.empty() ? Beat{} : beats.at(PrevBeatIndex(index)); }

  // How far a moment lies into its beat, from 0 to 1.
  float BeatTimer(float frame) const;
  // 1 on a beat, 2 half way to the next, 4 on the other quarters, else 0. Halves and quarters count only when
  // they last at least `min` frames.
  int IsBeat(int index, int min = 0) const;
  // The tempo that most beats have.
  float MainTempo() const;

  bool operator==(const BeatGrid&) const = default;
};

}  // namespace lanefall::inline analysis
