#pragma once

#include <string>
#include <vector>

#include "bake/music/field.h"
#include "bake/music/score.h"

namespace lanefall::bake {

struct Turn {
  int lane = 0;
  int time = 0;
};

// Times are milliseconds from the start of the song; lanes count from 1.
struct Tile {
  int lane = 0;
  int start = 0;
  int end = 0;  // a tap's is its start
  int style = 0;
  std::vector<Turn> turns;
  int pitch = 0;       // of the note that it stands for
  int sourceLine = 0;  // of the score's "%%play" that sounds that note

  bool IsHold() const { return end > start; }
  // When its upper edge has passed the place that its lower edge was in at `start`.
  int Top(const Field& field) const { return IsHold() ? end : start + field.TapMilliseconds(); }
};

// In the order of their starts.
using Chart = std::vector<Tile>;

// What a difficulty asks of the player.
struct Difficulty {
  double speed = 0;       // canvas heights a second
  int leastGap = 0;       // milliseconds between one row of tiles and the next
  int holdsPerTurn = 0;   // every so many of the long holds turns; 0 for none
  int barsPerDouble = 0;  // every so many bars open with two tiles; 0 for none
};

inline constexpr int kHardest = 5;

// `hard` runs from 1 to kHardest.
const Difficulty& DifficultyOf(int hard);

// A tile for each note of the melody that the difficulty has room for, the weightiest notes first.
Chart DeriveChart(const Score& score, const Difficulty& difficulty, const Field& field);

// The chart as the game reads it.
std::string ChartText(const Chart& chart);

}  // namespace lanefall::bake
