#pragma once

#include <optional>
#include <span>

// How far a round has got, as the progress bars show it. Times are seconds.
namespace lanefall::inline screens {

struct SongClock {
  // The lead-in: how much of it has run, and its length.
  float leadIn = 0, leadInLength = 0;
  float played = 0, length = 0;

  // That of the round being played.
  static SongClock Now();

  // The song reads 0 after its lead-in: it has stopped at its end, or is just about to start.
  bool Idle() const { return played == 0 && leadIn >= leadInLength; }
};

// The share of the lead-in and the song that has passed; nothing while the song is idle.
std::optional<float> PassProgress(const SongClock& clock);
// In endless mode each pass of the song is a third of the bar.
float EndlessProgress(float passProgress, int level);
// How many of a song's star times, in milliseconds, have passed.
int StarsReached(std::span<const int> starTimes, float played);

}  // namespace lanefall::inline screens
