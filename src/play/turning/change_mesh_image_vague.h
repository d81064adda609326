#pragma once

#include "engine/toolkit/graphic.h"

namespace lanefall::inline play {

class PathItem;

// The unseen picture of a tile's hit area. It takes the touches on its rectangle, and for a turning hold only
// those on the strip.
//
// Hit areas are larger than their tiles and overlap. Where they do, the touch goes to the tile that can use
// it, whichever is drawn on top (the reasons are with the claims, in the source). What a tile can use depends
// on the finger: a held hold keeps those that hold it, but a finger that comes down is free to play another.
class ChangeMeshImageVague : public Graphic {
 public:
  ChangeMeshImageVague() { SetRaycastTarget(true); }

  void Init(PathItem& item);

  // Whether the point lies in this area, whatever lies over it.
  bool Covers(Vec2 screenPoint) const;
  bool HitTest(Vec2 screenPoint, const PointerEvent* finger) override;

 protected:
  void BuildMesh(Mesh&) override {}

 private:
  Ref<PathItem> item_;
};

}  // namespace lanefall::inline play
