#pragma once

namespace lanefall::inline economy {

// The coins that the finished round brings, as they are credited.
struct RoundTakings {
  enum class Doubling { None = 0, BlindBox = 1, Prop = 2 };

  // For the song itself, before doubling. The round's end pays these.
  int earned = 0;
  Doubling doubling = Doubling::None;
  // For the gold rain after a song's first three stars. The result window pays these, and never twice over.
  int goldRain = 0;

  int Undoubled() const { return earned + goldRain; }
  int Total() const { return Undoubled() + (doubling == Doubling::None ? 0 : earned); }
};

// Credits the round in `GameDataMgr` with its coins, doubled if they count double now, and notes them there.
void PayRound(int earnedCoins);
// What was noted, so a double-coin period that has begun or ended since makes no difference.
RoundTakings TakingsOfRound();
void PayGoldRain();

}  // namespace lanefall::inline economy
