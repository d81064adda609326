/*
 * Records where the node has been as timed points in world space and draws them as a strip with
 * two vertices a point. `LateUpdate` drops expired points before it adds a new one, and
 * `BuildMesh` converts the rest to local space, so the ribbon stays behind as the node moves.
 */
#include "engine/toolkit/particles/trail_renderer.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

constexpr std::size_t kMostPoints = 64;
constexpr float kShortestStep = 1;  // Pixels.

}  // namespace

LANEFALL_COMPONENT(TrailRenderer);

void TrailRenderer::Configure(Fields& fields) {
  Graphic::Configure(fields);
  fields.Read("time", time);
  fields.Read("width", width);
  fields.Read("startColor", startColor);
  fields.Read("endColor", endColor);
}

void TrailRenderer::Clear() {
  points_.clear();
  SetMeshDirty();
}

void TrailRenderer::OnEnable() {
  points_.reserve(kMostPoints);
  // A node shown again elsewhere must not draw a ribbon from its old place.
  Clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Shared<Clock>().Time();
  std::erase_if(points_, [&](const Point& point) { return now - point.time > time; });
  const Vec2 here = GetNode().WorldPosition();
  // A resting node adds nothing while points remain, so its ribbon fades out.
  if (points_.empty() || Length(here - points_.back().world) >= kShortestStep) {
    // Dropping the oldest keeps the list within its reserve.
    if (points_.size() == kMostPoints) points_.erase(points_.begin());
    points_.push_back({here, now});
  }
  SetMeshDirty();
}

void TrailRenderer::BuildMesh(Mesh& mesh) {
  mesh.vertices.reserve(kMostPoints * 2);
  mesh.indices.reserve(kMostPoints * 6);
  const Affine toLocal = GetNode().LocalToWorld().Inverse();
  const double now = Shared<Clock>().Time();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the missing one.
    const Vec2 along =
        toLocal.Direction(points_[std::min(i + 1, points_.size() - 1)].world - points_[i ? i - 1 : 0].world);
    const float faded = InverseLerp(0, time, static_cast<float>(now - points_[i].time));
    // The lower bound keeps a lone point, whose direction is zero, from dividing by zero.
    const Vec2 side = Vec2(-along.y, along.x) * (width * (1 - faded) / 2 / std::max(Length(along), 1e-6f));
    const Vec2 at = toLocal * points_[i].world;
    const Color color = Lerp(startColor, endColor, faded);
    const std::uint32_t left = mesh.AddVertex({at + side, {}, color});
    mesh.AddVertex({at - side, {}, color});
    // The first pair has no earlier one to join.
    if (i == 0) continue;
    mesh.AddTriangle(left - 2, left - 1, left);
    mesh.AddTriangle(left - 1, left + 1, left);
  }
}

}  // namespace lanefall::inline engine
