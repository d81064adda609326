/*
 * Adds the triangles of rounded rectangles, sliced and tiled sprites, and cuts existing meshes by
 * lines. Rounded shapes are built from rings with equal numbers of points in the same order, so a
 * band can join two rings by index alone. Cuts append the kept triangles behind the old ones and
 * then drop the old indices from the front; vertices no longer used stay in the mesh.
 */
#include "engine/toolkit/shapes.h"

#include <array>
#include <span>

namespace lanefall::inline engine {
namespace {

constexpr int kMostCornerSteps = 24;
constexpr int kGlowBands = 5;
// Beyond this the tiles grow, so that a tiny sprite cannot make a huge mesh.
constexpr float kMostTilesPerSide = 128;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Blends the texture point and the colour too, so the picture does not shift along a cut.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Adds what lies on the kept side of the triangles listed from `begin` up to `end`.
void AddCutCopy(Mesh& mesh, std::size_t begin, std::size_t end, Vec2 point, Vec2 normal) {
  // New triangles are appended past `end`, so the range being read must be fixed before the call.
  for (std::size_t first = begin; first < end; first += 3) {
    // Four are enough: a line that parts a triangle leaves one or two corners and adds two
    // crossings.
    std::array<std::uint32_t, 4> kept;
    int count = 0;
    for (int side = 0; side < 3; ++side) {
      const std::uint32_t from = mesh.indices[first + side], to = mesh.indices[first + (side + 1) % 3];
      const float a = Dot(mesh.vertices[from].position - point, normal);
      const float b = Dot(mesh.vertices[to].position - point, normal);
      if (a >= 0) kept[count++] = from;
      if ((a >= 0) != (b >= 0)) {
        // The signs differ here, so `a - b` is not zero. Distances of 3 and -1 put the crossing at
        // 0.75 of the side.
        kept[count++] = mesh.AddVertex(Between(mesh.vertices[from], mesh.vertices[to], a / (a - b)));
      }
    }
    // The kept points are in the triangle's own order, so the fan keeps its winding.
    for (int corner = 2; corner < count; ++corner) mesh.AddTriangle(kept[0], kept[corner - 1], kept[corner]);
  }
}

void DropFirstIndices(Mesh& mesh, std::size_t count) {
  mesh.indices.erase(mesh.indices.begin(), mesh.indices.begin() + count);
}

}  // namespace

RoundedShape::RoundedShape(const Rect& rect, const CornerRadii& radii, float pixelsPerUnit)
    : rect_(rect), radii_(radii), halfPixel_(0.5f / pixelsPerUnit) {
  // In a rectangle of 100 by 40 no radius exceeds 20, so neighbouring corners cannot overlap.
  for (float& radius : radii_) radius = std::clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
  // Keeps the chords within a fifth of a pixel of the arc.
  const float pixels = std::ranges::max(radii_) * pixelsPerUnit;
  // A radius of 25 pixels gives 6.5, so 7 steps. All corners use the steps of the largest, which
  // keeps the rings alike.
  steps_ = std::clamp(static_cast<int>(std::ceil(1.3f * std::sqrt(pixels))), 3, kMostCornerSteps);
}

std::uint32_t RoundedShape::AddRing(Mesh& mesh, float offset, Color color) const {
  // In the order of `CornerRadii`, clockwise from the top left.
  static constexpr float kSigns[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  // An inset stops at half the shorter side, where the ring falls together, rather than turning
  // inside out.
  offset = std::max(offset, -std::min(rect_.Width(), rect_.Height()) / 2);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const float stepAngle = kPi / 2 / steps_;
  const Vec2 turn(std::cos(stepAngle), std::sin(stepAngle));
  Vec2 out(-1, 0);
  for (int corner = 0; corner < 4; ++corner) {
    // The radius changes with the offset, so the arcs share a center: 10 moved by -4 becomes 6. A
    // sharp corner stays sharp inwards and turns round outwards.
    const float radius = std::max(radii_[corner] + offset, 0.0f);
    const Vec2 signs(kSigns[corner][0], kSigns[corner][1]);
    const Vec2 center = rect_.Center() + signs * (rect_.Size() / 2.0f + offset - radius);
    for (int step = 0; step <= steps_; ++step) {
      // Turns clockwise by one step. Step 0 does not turn, so a corner starts in the direction in
      // which the one before ended, even when its radius is 0.
      if (step > 0) out = {out.x * turn.x + out.y * turn.y, out.y * turn.x - out.x * turn.y};
      mesh.AddVertex({center + out * radius, {}, color});
    }
  }
  return first;
}

void RoundedShape::AddBand(Mesh& mesh, float offset, Color color) const {
  // The inner ring must be the last thing added to the vertices before this call, as it is found
  // by counting back.
  const std::uint32_t outer = AddRing(mesh, offset, color), inner = outer - RingSize();
  for (std::uint32_t i = 0; i < RingSize(); ++i) {
    const std::uint32_t next = (i + 1) % RingSize();
    mesh.AddTriangle(inner + i, outer + i, outer + next);
    mesh.AddTriangle(inner + i, outer + next, inner + next);
  }
}

void RoundedShape::AddFill(Mesh& mesh, const Rect& uv) const {
  // The solid part ends half a pixel inside the edge and the fade half a pixel outside, so the
  // edge lies in the middle. The outline is convex, so a fan from its first point fills it.
  const std::uint32_t first = AddRing(mesh, -halfPixel_, kWhite);
  for (std::uint32_t i = 2; i < RingSize(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
  AddBand(mesh, halfPixel_, kWhite.WithAlpha(0));
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
    const Vec2 share = (vertex.position - rect_.min) / rect_.Size();
    // The outer ring lies outside the rectangle; clamping keeps it from reaching past the sprite's
    // part of the texture.
    vertex.uv = uv.min + uv.Size() * Vec2(Clamp01(share.x), Clamp01(share.y));
  }
}

void RoundedShape::AddBorder(Mesh& mesh, float width, Color color) const {
  // A line thinner than a pixel is drawn a pixel wide and fainter.
  const float drawn = std::max(width, 2 * halfPixel_);
  // At a quarter of a pixel the line is one pixel wide with a quarter of its alpha.
  color.a *= width / drawn;
  // With a width of 3 and half a pixel of 0.5, the rings lie at -3.5, -2.5, -0.5 and 0.5: fade in,
  // solid, fade out. They must go from the inside outwards for `AddBand`.
  AddRing(mesh, -drawn - halfPixel_, color.WithAlpha(0));
  AddBand(mesh, -drawn + halfPixel_, color);
  AddBand(mesh, -halfPixel_, color);
  AddBand(mesh, halfPixel_, color.WithAlpha(0));
}

void RoundedShape::AddGlow(Mesh& mesh, float width, Color color) const {
  AddRing(mesh, -halfPixel_, color);
  for (int band = 1; band <= kGlowBands; ++band) {
    const float left = 1 - static_cast<float>(band) / kGlowBands;
    // The square makes the glow fall off fast at first: the first band ends at a fifth of the
    // width with 0.64 of the alpha, the last at the full width with none.
    AddBand(mesh, width * (1 - left), color.WithAlpha(color.a * left * left));
  }
}

void AddSliced(Mesh& mesh, const Rect& rect, const Sprite& sprite) {
  const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
  float scale = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 30 and 30 in a width of 40 give 2/3. The smaller scale of the two axes serves
    // both, so corners keep their proportions.
    if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // Taken from the unscaled borders, so a shrunken corner still shows its whole picture.
  const Vec2 uvs[] = {sprite.uv.min, sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                      sprite.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect part{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      if (!part.Empty()) mesh.AddQuad(part, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void AddTiled(Mesh& mesh, const Rect& rect, const Sprite& sprite) {
  // A sprite 2 wide in a rectangle 1000 wide gets tiles of about 7.8.
  const Vec2 tile(std::max(sprite.size.x, rect.Width() / kMostTilesPerSide),
                  std::max(sprite.size.y, rect.Height() / kMostTilesPerSide));
  for (int row = 0; row * tile.y < rect.Height(); ++row) {
    for (int column = 0; column * tile.x < rect.Width(); ++column) {
      const Rect part = Rect::At(rect.min + tile * Vec2(column, row), tile).Intersection(rect);
      // A tile cut short by the edge shows the same share of the sprite: in a width of 250 with
      // tiles of 100, the third shows the left half.
      mesh.AddQuad(part, {sprite.uv.min, sprite.UvAt(part.Size() / tile)});
    }
  }
}

void CutMesh(Mesh& mesh, Vec2 point, Vec2 normal) {
  const std::size_t whole = mesh.indices.size();
  AddCutCopy(mesh, 0, whole, point, normal);
  DropFirstIndices(mesh, whole);
}

// The sector is the half that the sweep crosses first, cut by the hand; or all that half and a cut second
// one.
void CutSector(Mesh& mesh, Vec2 center, float share, bool clockwise) {
  const float way = clockwise ? 1 : -1, angle = share * 2 * kPi;
  // Both normals point to what is kept. Clockwise at a share of 0.25 they are (1, 0) and (0, 1),
  // which leaves the top right quarter.
  const Vec2 firstHalf(way, 0), behindHand(-way * std::cos(angle), std::sin(angle));
  if (share <= 0.5f) {
    CutMesh(mesh, center, firstHalf);
    return CutMesh(mesh, center, behindHand);
  }
  // Past half a turn two cuts in a row would keep too little, so the halves are made apart. The
  // indices then hold the old triangles, the uncut second half, the cut second half and the first
  // half; the first two runs go together at the end, since both are read until then.
  const std::size_t whole = mesh.indices.size();
  AddCutCopy(mesh, 0, whole, center, -firstHalf);
  const std::size_t withSecondHalf = mesh.indices.size();
  AddCutCopy(mesh, whole, withSecondHalf, center, behindHand);
  AddCutCopy(mesh, 0, whole, center, firstHalf);
  DropFirstIndices(mesh, withSecondHalf);
}

}  // namespace lanefall::inline engine
