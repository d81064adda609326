#pragma once

#include "play/tile/tile_part.h"

namespace lanefall::inline play {

// Moves a tile down its lane, and answers for what it meets on the way: the pass line, the miss at the bottom
// and, for the chart's last tile, the end of the song.
class TileFall : public TilePart {
 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  // Every tile has fallen before any is missed, so that a roll-back finds them all at the same moment.
  void LateUpdate() override;

 private:
  void UpdeteCheck(float seconds);
  void OnLineChangedClick();
  void Miss();
  void ReportMiss() const;
  void Leave();
};

}  // namespace lanefall::inline play
