/*
 * Builds a band of light along the tile's edge. `TraceOutline` walks once around the shape,
 * storing points with their outward directions in `outline_`, and `BuildMesh` sets a row of
 * vertices across the edge at each point and joins neighbouring rows. Every mesh build traces the
 * outline afresh.
 */
#include "play/tile/tile_glow.h"

#include <array>

#include "engine/scene/fields.h"

namespace lanefall::inline play {
namespace {

constexpr float kCornerRadius = 40;
constexpr int kCornerSteps = 4;
// The glow is too soft to need every cross-section of an elbow.
constexpr float kShortestEdge = 14;
// The colours are read this far inside the sprite, clear of its rim and of its picture.
constexpr float kSampleAcross = 0.12f, kSampleInset = 44;

struct Ring {
  float distance, alpha;
};
// From 16 inside the edge to 36 outside, where the light ends at nothing. The triangles join
// neighbouring entries, so the distances must stay in order.
constexpr std::array<Ring, 4> kRings{{{-16, 0.62f}, {2, 0.36f}, {14, 0.12f}, {36, 0}}};

}  // namespace

LANEFALL_COMPONENT(TileGlow);

void TileGlow::TraceCorner(Vec2 corner, Vec2 inward, float fromDegrees) {
  // At most half the height, so that the arcs of a low tile's upper and lower corners do not
  // overlap.
  const float radius = std::min(kCornerRadius, Path().Size().y / 2);
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float angle = Radians(fromDegrees + 90.0f * step / kCornerSteps);
    const Vec2 outward(std::cos(angle), std::sin(angle));
    // For a corner at (200, 0), inward (-1, 1) and radius 40, the arc's centre is (160, 40). It
    // runs from (160, 0) at -90 degrees to (200, 40) at 0.
    outline_.push_back({corner + (inward + outward) * radius, outward});
  }
}

// Anticlockwise from the bottom right corner.
void TileGlow::TraceOutline() {
  const std::span<const VertexPair> road = Path().RoadList();
  const Vec2 size = Path().Size();
  const auto traceEdge = [&](Vec2 before, Vec2 point, Vec2 after) {
    if (point.y < kCornerRadius || point.y > size.y - kCornerRadius) return;
    // The corner traced first guarantees a last point to measure from. Equal neighbours give no
    // direction and would divide by zero.
    if (Length(point - outline_.back().position) < kShortestEdge || before == after) return;
    const Vec2 along = (after - before) / Length(after - before);
    // A quarter turn clockwise: going up the right side, (0, 1) gives (1, 0), and going down the
    // left side, (0, -1) gives (-1, 0). It points outward only while the walk is anticlockwise.
    outline_.push_back({point, {along.y, -along.x}});
  };

  outline_.clear();
  TraceCorner(road.front().Right(size), {-1, 1}, -90);
  for (std::size_t i = 1; i + 1 < road.size(); ++i) {
    traceEdge(road[i - 1].Right(size), road[i].Right(size), road[i + 1].Right(size));
  }
  TraceCorner(road.back().Right(size), {-1, -1}, 0);
  TraceCorner(road.back().Left(size), {1, -1}, 90);
  for (std::size_t i = road.size() - 2; i > 0; --i) {
    traceEdge(road[i + 1].Left(size), road[i].Left(size), road[i - 1].Left(size));
  }
  TraceCorner(road.front().Left(size), {1, 1}, 180);
}

void TileGlow::BuildMesh(Mesh& mesh) {
  if (!GetSprite() || Path().RoadList().empty()) return;
  mesh.texture = GetSprite()->texture;
  TraceOutline();

  const Vec2 corner = GetNode().LocalRect().min;
  // On a tile 400 high the inset is 0.11, and colours come from 0.11 to 0.89. Below 88 it stops at
  // 0.5, which keeps the clamp's bounds from crossing.
  const float height = Path().Size().y, inset = std::min(0.5f, kSampleInset / height);
  for (const EdgePoint& point : outline_) {
    const Vec2 uv = UvAt(kSampleAcross, std::clamp(point.position.y / height, inset, 1 - inset));
    for (const Ring& ring : kRings) {
      mesh.AddVertex(
          {corner + point.position + point.outward * ring.distance, uv, kWhite.WithAlpha(ring.alpha)});
    }
  }

  const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t here = 0; here < count; ++here) {
    // The outermost vertex of a row has nothing beyond it to join.
    if (here % kRings.size() == kRings.size() - 1) continue;
    // The same ring at the next point, wrapping round to close the band: with 20 points there are
    // 80 vertices, and 77 leads to 1.
    const std::uint32_t next = (here + kRings.size()) % count;
    mesh.AddTriangle(here, here + 1, next);
    mesh.AddTriangle(next, here + 1, next + 1);
  }
}

}  // namespace lanefall::inline play
