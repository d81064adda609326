#pragma once

namespace lanefall::inline play {

// Where a hold's effects and guide stand, in canvas units. A skin whose pictures are drawn to another plan
// has its own.
struct SkinOffsets {
  // Behind the front of the fill, on a canvas of the usual height.
  float effectSetback = 23;
  // Below the middle of the pusher.
  float pushEffectDrop = 0;
  // The revive guide, above the bottom of a pushed hold.
  float pushGuide = 40;
};

// Those of the round's skin.
SkinOffsets CurrentSkinOffsets();

}  // namespace lanefall::inline play
