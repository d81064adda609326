#include "play/turning/turning_path.h"

#include <tuple>

namespace lanefall::inline play {
namespace {

// The diagonal rises this much for each unit that it moves sideways.
constexpr float kSlope = 2;
constexpr int kElbowSteps = 40;
// How much higher one side of a line's bend lies than the other.
constexpr float kLineWidth = 20;
// The elbows, in canvas units. The inner side of a bend is rounded small, the outer side large, and the large
// one starts above the bend. A nudge moves the middle of a curve back towards the lane that it leaves, so
// that the curve leaves it straight.
constexpr float kOuterStart = 50, kOuterHeight = 150, kInnerHeight = 40;
constexpr float kOuterWidth = 30, kInnerWidth = 10;
constexpr float kOuterNudge = 15, kInnerNudge = 5;

constexpr float kStraightMargin = 0.1f;
constexpr float kWholeLaneTolerance = 0.05f;

// Strictly inside the quad between two cross-sections, widened by `margin` on both sides.
bool IsPointInMatrix(Vec2 p, const VertexPair& lower, const VertexPair& upper, Vec2 size, float margin) {
  const Vec2 out(margin * size.x, 0);
  const Vec2 a = lower.Left(size) - out, b = lower.Right(size) + out;
  const Vec2 c = upper.Left(size) - out, d = upper.Right(size) + out;
  return GetCross(a, b, p) * GetCross(d, c, p) > 0 && GetCross(b, d, p) * GetCross(c, a, p) > 0;
}

bool ByHeights(const VertexPair& a, const VertexPair& b) {
  return std::tie(a.leftHeight, a.rightHeight) < std::tie(b.leftHeight, b.rightHeight);
}

}  // namespace

Vec2 quardaticBezier(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  return Lerp(p0 + (p1 - p0) * t, p1 + (p2 - p1) * t, t);
}

Vec2 RotateV2(Vec2 start, Vec2 pivot, float angleDegrees) {
  const float angle = Radians(angleDegrees), cos = std::cos(angle), sin = std::sin(angle);
  const Vec2 from = start - pivot;
  return pivot + Vec2(from.x * cos - from.y * sin, from.x * sin + from.y * cos);
}

float GetCross(Vec2 p1, Vec2 p2, Vec2 p) {
  return (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
}

void TurningPath::Build(const NoteData& note, Vec2 size, float lift) {
  size_ = size;
  normalLength_ = kSlope * size.x / size.y;
  waitAddVertexList_.clear();

  // One lane further is a tile and the gap between two tiles.
  const float roadOffset = kLaneGap / size.x;
  const float duration = static_cast<float>(note.EndTime - note.StartTime);
  const std::size_t turns = duration > 0 ? std::min(note.TurningTrack.size(), note.TurningTime.size()) : 0;
  int prev = note.Line;
  for (std::size_t i = 0; i < turns; ++i) {
    const int lane = note.TurningTrack[i], time = note.TurningTime[i];
    if (lane == prev || note.EndTime - time <= kShortestTail) continue;
    const float height = (time - note.StartTime) / duration + (lift + size.x) / size.y;
    const auto d = static_cast<float>(lane - note.Line);
    waitAddVertexList_.push_back(VertexPair::Level(height, d * roadOffset + d));
    prev = lane;
  }
  SortWaitVertListHandler();
  InitRoadList();
}

void TurningPath::InitRoadList() {
  roadList_.assign(1, VertexPair{});
  roadList_.insert(roadList_.end(), waitAddVertexList_.begin(), waitAddVertexList_.end());
  roadList_.push_back({1, 1, roadList_.back().leftOffset, roadList_.back().rightOffset});
}

void TurningPath::SortWaitVertListHandler() {
  mCurveList_.clear();
  toLineList_.clear();
  std::ranges::stable_sort(waitAddVertexList_, {}, &VertexPair::leftHeight);

  // In (offset, height) space, as fractions of the tile.
  const Vec2 unit = Vec2(1, 1) / size_;
  const float outerStart = kOuterStart * unit.y, outerHeight = kOuterHeight * unit.y;
  const float lineWidth = kLineWidth * unit.y;
  float p = 0;
  for (const VertexPair& vertex : waitAddVertexList_) {
    const float h = vertex.leftHeight, x = vertex.leftOffset;
    const float s = h - std::abs(x - p) * normalLength_;
    toLineList_.push_back(vertex);
    if (x == p) continue;

    const VertexPair start = VertexPair::Level(s, p);
    mCurveList_.push_back(start);
    toLineList_.push_back(start);

    // Measured from the corner that the elbow rounds, towards the new lane and up.
    const float side = x > p ? 1 : -1;
    struct Elbow {
      Vec2 from, to, nudge;
      Vec2 At(float t) const { return quardaticBezier(t, from, (from + to) * 0.5f + nudge, to); }
    };
    const Elbow inner{
        {0, 0}, Vec2(side * kInnerWidth, kInnerHeight) * unit, Vec2(-side, 1) * kInnerNudge * unit};
    const Elbow outer{Vec2(0, outerStart), Vec2(side * kOuterWidth * unit.x, outerHeight),
                      Vec2(-side, 1) * kOuterNudge * unit};
    const Elbow& leftLeaving = side > 0 ? outer : inner;
    const Elbow& rightLeaving = side > 0 ? inner : outer;
    for (int i = 1; i <= kElbowSteps; ++i) {
      const float t = i * 0.05f * 0.5f;
      const Vec2 left = leftLeaving.At(t), right = rightLeaving.At(t);
      mCurveList_.push_back({s + left.y, s + right.y, p + left.x, p + right.x});
    }
    // The arrival is the departure turned half round.
    for (int i = 1; i <= kElbowSteps; ++i) {
      const float t = i * 0.05f * 0.5f;
      const Vec2 left = rightLeaving.At(t), right = leftLeaving.At(t);
      mCurveList_.push_back({h - left.y, h - right.y, x - left.x, x - right.x});
    }

    // The line bends on whole lanes, with its outer side a line's width higher.
    const float m1 = s + outerHeight / 2, m2 = h - outerHeight / 2;
    const float wholeFrom = std::nearbyint(p), wholeTo = std::nearbyint(x);
    if (side < 0) {
      toLineList_.push_back({m1, m1 + lineWidth, wholeFrom, wholeFrom});
      toLineList_.push_back({m2 - lineWidth, m2, wholeTo, wholeTo});
    } else {
      toLineList_.push_back({m1 + lineWidth, m1, wholeFrom, wholeFrom});
      toLineList_.push_back({m2, m2 - lineWidth, wholeTo, wholeTo});
    }
    p = x;
  }

  waitAddVertexList_.insert(waitAddVertexList_.end(), mCurveList_.begin(), mCurveList_.end());
  std::ranges::stable_sort(waitAddVertexList_, ByHeights);
}

std::optional<float> TurningPath::CentreOffset(float height) const {
  const auto centre = [this](const VertexPair& row) { return (row.Left(size_) + row.Right(size_)) * 0.5f; };
  for (std::size_t i = 1; i < roadList_.size(); ++i) {
    const Vec2 lower = centre(roadList_[i - 1]), upper = centre(roadList_[i]);
    if (height < lower.y || height > upper.y) continue;
    return Lerp(lower.x, upper.x, InverseLerp(lower.y, upper.y, height)) - size_.x / 2;
  }
  return std::nullopt;
}

bool TurningPath::Contains(Vec2 point, float bendMargin) const {
  for (std::size_t i = 1; i < roadList_.size(); ++i) {
    const VertexPair &lower = roadList_[i - 1], &upper = roadList_[i];
    const bool onLane = std::abs(lower.leftOffset - std::trunc(lower.leftOffset)) < kWholeLaneTolerance;
    // Slanted quads with different margins leave a wedge between them, which the bare strip covers.
    if (IsPointInMatrix(point, lower, upper, size_, onLane ? kStraightMargin : bendMargin) ||
        IsPointInMatrix(point, lower, upper, size_, 0)) {
      return true;
    }
  }
  return false;
}

TurnReach ReachOf(const NoteData& note) {
  TurnReach reach;
  for (const int lane : note.TurningTrack) {
    reach.left = std::max(reach.left, note.Line - lane);
    reach.right = std::max(reach.right, lane - note.Line);
  }
  return reach;
}

}  // namespace lanefall::inline play
