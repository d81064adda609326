#include "play/turning/turning_path.h"

#include <tuple>

namespace lanefall::inline play {
namespace {

// The diagonal rises this much for each unit that it moves sideways.
constexpr float kSlope = 2;
constexpr int kElbowSteps = 40;
// How much higher one side of a line's bend lies than the other.
constexpr float kLineBend = 20;

constexpr float kStraightMargin = 0.1f;
constexpr float kWholeLaneTolerance = 0.05f;

// One edge of a bend, in canvas units from the corner that it rounds: x towards the other lane, y along the
// diagonal.
struct Elbow {
  Vec2 from, to, nudge;

  Vec2 At(float t) const {
    const Vec2 control = (from + to) * 0.5f + nudge;
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
  }
};
const Elbow kInnerElbow{{0, 0}, {10, 40}, {-5, 5}};
const Elbow kOuterElbow{{0, 50}, {30, 150}, {-15, 15}};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Strictly inside the quad between two cross-sections, widened by `margin` on both sides.
bool IsPointInMatrix(Vec2 p, const VertexPair& lower, const VertexPair& upper, Vec2 size, float margin) {
  const Vec2 out(margin * size.x, 0);
  const Vec2 a = lower.Left(size) - out, b = lower.Right(size) + out;
  const Vec2 c = upper.Left(size) - out, d = upper.Right(size) + out;
  return Cross(b - a, p - a) * Cross(c - d, p - d) > 0 && Cross(d - b, p - b) * Cross(a - c, p - c) > 0;
}

}  // namespace

void TurningPath::Build(const NoteData& note, Vec2 size, float lift) {
  size_ = size;
  roadList_.assign(1, VertexPair{});
  toLineList_.clear();

  const float laneStep = 1 + kLaneGap / size.x;
  const float duration = static_cast<float>(note.EndTime - note.StartTime);
  const std::size_t turns = duration > 0 ? std::min(note.TurningTrack.size(), note.TurningTime.size()) : 0;
  int lane = note.Line;
  for (std::size_t i = 0; i < turns; ++i) {
    const int next = note.TurningTrack[i], time = note.TurningTime[i];
    if (next == lane || note.EndTime - time <= kShortestTail) continue;
    const float endHeight = (time - note.StartTime) / duration + (lift + size.x) / size.y;
    AddTurn((lane - note.Line) * laneStep, (next - note.Line) * laneStep, endHeight);
    lane = next;
  }

  std::sort(roadList_.begin() + 1, roadList_.end(), [](const VertexPair& a, const VertexPair& b) {
    return std::tie(a.leftHeight, a.rightHeight) < std::tie(b.leftHeight, b.rightHeight);
  });
  roadList_.push_back({1, 1, roadList_.back().leftOffset, roadList_.back().rightOffset});
}

void TurningPath::AddTurn(float from, float to, float endHeight) {
  const float startHeight = endHeight - std::abs(to - from) * kSlope * size_.x / size_.y;
  const VertexPair start = VertexPair::Level(startHeight, from), end = VertexPair::Level(endHeight, to);
  roadList_.insert(roadList_.end(), {start, end});

  const bool toRight = to > from;
  const Vec2 toFractions = Vec2(toRight ? 1 : -1, 1) / size_;
  const Elbow& leftLeaving = toRight ? kOuterElbow : kInnerElbow;
  const Elbow& rightLeaving = toRight ? kInnerElbow : kOuterElbow;
  for (int step = 1; step <= kElbowSteps; ++step) {
    const float t = static_cast<float>(step) / kElbowSteps;
    const Vec2 left = leftLeaving.At(t) * toFractions, right = rightLeaving.At(t) * toFractions;
    roadList_.push_back({startHeight + left.y, startHeight + right.y, from + left.x, from + right.x});
    // The arrival is the departure turned half round.
    roadList_.push_back({endHeight - right.y, endHeight - left.y, to - right.x, to - left.x});
  }

  const float intoElbow = kOuterElbow.to.y / 2 / size_.y, tilt = kLineBend / size_.y;
  VertexPair leaving = VertexPair::Level(startHeight + intoElbow, std::nearbyint(from));
  VertexPair arriving = VertexPair::Level(endHeight - intoElbow, std::nearbyint(to));
  (toRight ? leaving.leftHeight : leaving.rightHeight) += tilt;
  (toRight ? arriving.rightHeight : arriving.leftHeight) -= tilt;
  toLineList_.insert(toLineList_.end(), {end, start, leaving, arriving});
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
