#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace lanefall::inline play {
class PathItem;
}

namespace lanefall::drive {

class Driver;

// Plays as a faultless player would, with nothing but real touches. It dismisses guides and ads, takes
// the start block, hits each tile on the touch line, follows holds to their end and catches the gold rain.
// After a revive it touches the missed tile, but it leaves offers and the pause page to whoever drives it.
class Bot {
 public:
  Bot();

  // Looks at the field and moves its fingers for the next frame. Answers whether one came down or lifted.
  bool Act();
  // Lifts every finger but those on holds.
  void LiftTaps();

 private:
  struct Touch {
    int finger;
    // Empty for a tap.
    Ref<PathItem> hold;
  };

  void FollowOrLift();
  void Press(Vec2 world, PathItem* hold = nullptr);
  void PressToStart();
  void HitDueTiles();
  void CatchCoins();

  std::vector<Touch> touches_;
  int presses_ = 0;
  bool acted_ = false;
};

// No round is loading or being played.
bool RoundIsOver();

// The point of the touch line, in the world, that lies on a tile's path.
Vec2 AimAt(const PathItem& tile);

// Loads a song as its card would, and waits until the start block can be touched.
void LoadSong(Driver& driver, int songId);
// Has the bot clear the way to the start block and touch it.
void StartRound(Driver& driver, Bot& bot);

}  // namespace lanefall::drive
