#pragma once

#include "engine/base/math.h"
#include "play/tile/tile_part.h"

namespace lanefall::inline play {

// Decides what a touch on a tile does. A touch counts when it lands on a tile of the front row, and on a hold
// near enough to its start; what it is worth is for the play field, which hears of it by `GameLogic`'s
// events.
//
// `press` is always the pixel at which the finger first came down. A hold is judged and paid by the press
// that took it.
class TileJudge : public TilePart {
 public:
  void OnPointerDown(Vec2 press);
  // A finger that came down on the tile before its turn, and has lifted since: a tap that came due meanwhile
  // is played, but a hold waits for a finger that stays on it.
  void OnPointerClick(Vec2 press);
  void OnPointerUp() { Release(); }
  // The finger slid off, or the tile fell away under it.
  void OnPointerExit() { Release(); }

  // The tile presses itself, in auto-play.
  void AutoMoveClick();
  // The lanes roll back under a held hold: it is paid for the time held so far, as if let go now, and is
  // done with.
  void LetGoForRollback();

 protected:
  void Update() override;

 private:
  bool TakesTouches() const;
  void HitTap(Vec2 press);
  void TakeHold(Vec2 press);
  void Release();
  void LogClickTime() const;

  // Of the latest press: the song time, and the pixel.
  double tempPressTime_ = 0;
  Vec2 press_{};
  bool pressedItself_ = false;
};

}  // namespace lanefall::inline play
