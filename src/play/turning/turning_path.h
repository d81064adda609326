#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/tables/note_data.h"
#include "engine/base/math.h"

namespace lanefall::inline play {

// One cross-section of a hold's strip. Heights are fractions of the tile's height. An offset is how far that
// edge has moved from its place in the tile's own lane, in tile widths.
struct VertexPair {
  float leftHeight = 0, rightHeight = 0, leftOffset = 0, rightOffset = 0;

  static VertexPair Level(float height, float offset) { return {height, height, offset, offset}; }
  // In canvas units from the bottom left corner of a tile of this size.
  Vec2 Left(Vec2 size) const { return Vec2(leftOffset, leftHeight) * size; }
  Vec2 Right(Vec2 size) const { return Vec2(rightOffset + 1, rightHeight) * size; }

  bool operator==(const VertexPair&) const = default;
};

// The shape of a hold: a strip as wide as the tile that rises from its own lane and, at each turn, crosses to
// another on a diagonal with rounded elbows. The picture, the fill, the hit test and the decorations all
// follow it. Points are in canvas units from the tile's bottom left corner.
class TurningPath {
 public:
  // Between the tiles of two neighbouring lanes.
  static constexpr float kLaneGap = 2;
  // A turn must come more than this many milliseconds before the hold's end.
  static constexpr int kShortestTail = 300;

  // `lift` draws every turn that much higher than its time. A note without turns gives a straight strip.
  void Build(const NoteData& note, Vec2 size, float lift);

  Vec2 Size() const { return size_; }
  // The turns and their elbows, from the bottom up: the cross-sections that a mesh of the strip has between
  // its ends.
  std::span<const VertexPair> WaitAddVertexList() const { return waitAddVertexList_; }
  // The same, from the bottom edge to the top edge, which lies in the lane of the last turn.
  std::span<const VertexPair> RoadList() const { return roadList_; }
  // Four guide points a turn for a line along the strip: the turn's end, its start, and its two bends, which
  // lie on whole lanes.
  std::span<const VertexPair> ToLineList() const { return toLineList_; }

  // The middle of the strip at a height, from the middle of the tile's own lane; nothing off the tile.
  std::optional<float> CentreOffset(float height) const;
  // Whether a finger is on the strip. It may stray a tenth of the width to either side, and on a bend
  // `bendMargin` widths.
  bool Contains(Vec2 point, float bendMargin) const;

 private:
  // Rounds every turn with an elbow at either end, and adds the line's guides.
  void SortWaitVertListHandler();
  // The cross-sections from the bottom edge through every turn to the top edge.
  void InitRoadList();

  Vec2 size_{1, 1};
  // The height that a move of one tile width sideways takes, as a fraction of the tile.
  float normalLength_ = 0;
  std::vector<VertexPair> waitAddVertexList_, mCurveList_, roadList_, toLineList_;
};

// The point at `t` of a quadratic Bézier curve.
Vec2 quardaticBezier(float t, Vec2 p0, Vec2 p1, Vec2 p2);
// `start` turned about `pivot`, anticlockwise.
Vec2 RotateV2(Vec2 start, Vec2 pivot, float angleDegrees);
// Above 0 when `p` lies to the left of the way from `p1` to `p2`, below 0 to its right.
float GetCross(Vec2 p1, Vec2 p2, Vec2 p);

// How many lanes a note's turns reach to either side of its own.
struct TurnReach {
  int left = 0, right = 0;
};
TurnReach ReachOf(const NoteData& note);

}  // namespace lanefall::inline play
