/*
 * Builds the strip as pairs of vertices, left then right, from the top edge down to the bottom
 * one. `GenerateMeshNew` gathers the path's rows and the sprite's border rows in `addVertexList_`
 * and sorts them top down; `WriteVerticesUvs` turns them into positions and texture coordinates,
 * and one index pattern then joins neighbouring pairs. The lists are members, cleared and refilled
 * at every build, so they keep the room that `Init` reserved for them.
 */
#include "play/turning/change_mesh_image.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/fields.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(ChangeMeshImage);

void ChangeMeshImage::Init(const TurningPath& path) {
  path_ = path;
  // A tile is set up out of sight, and its strip built when it comes into view: that costs the frame nothing.
  ReserveRows(path.WaitAddVertexList().size());
  SetMeshDirty();
}

// A path with one turn has 82 rows: the turn, its start and two elbows of 40. With two border rows
// that makes 84 rows, 172 vertices and 85 quads.
void ChangeMeshImage::ReserveRows(std::size_t rows) {
  constexpr std::size_t kBorderRows = 2, kCorners = 4;
  addVertexList_.reserve(rows + kBorderRows);
  v2List_.reserve(2 * (rows + kBorderRows) + kCorners);
  uvsList_.reserve(2 * (rows + kBorderRows) + kCorners);
  ReserveQuads(rows + kBorderRows + 1);
}

SpriteBorder ChangeMeshImage::GetAdjustedBorders(SpriteBorder border, Vec2 size) {
  const auto fit = [](float& low, float& high, float length) {
    // The sum is taken before either border changes, so both shrink by the same factor: 30 and 10
    // on a side of 20 become 15 and 5.
    const float sum = low + high;
    if (sum == 0 || sum <= length) return;
    low *= length / sum;
    high *= length / sum;
  };
  fit(border.left, border.right, size.x);
  fit(border.bottom, border.top, size.y);
  return border;
}

float ChangeMeshImage::BottomCap() const {
  const Vec2 size = path_.Size();
  return sprite_ && size.y > 0 ? GetAdjustedBorders(sprite_->border, size).bottom / size.y : 0;
}

float ChangeMeshImage::TopCap() const {
  const Vec2 size = path_.Size();
  return sprite_ && size.y > 0 ? GetAdjustedBorders(sprite_->border, size).top / size.y : 0;
}

// Maps the height in three pieces, so that the borders keep their size while the middle stretches.
// With borders of 20 on a sprite 100 high and a strip 400 high, the bottom cap is 0.05 and takes
// the lowest 0.2 of the sprite: height 0.025 gives v 0.1.
Vec2 ChangeMeshImage::UvAt(float across, float height) const {
  if (!sprite_) return {across, height};
  const float bottom = BottomCap(), top = 1 - TopCap();
  const float innerBottom = sprite_->border.bottom / sprite_->size.y;
  const float innerTop = 1 - sprite_->border.top / sprite_->size.y;
  const float v = height < bottom ? innerBottom * InverseLerp(0, bottom, height)
                  : height > top  ? Lerp(innerTop, 1.0f, InverseLerp(top, 1, height))
                                  : Lerp(innerBottom, innerTop, InverseLerp(bottom, top, height));
  return sprite_->UvAt({across, v});
}

// Appends without sorting; the caller puts the rows in order.
void ChangeMeshImage::SetNewVertex(std::span<const VertexPair> pairs) {
  addVertexList_.insert(addVertexList_.end(), pairs.begin(), pairs.end());
}

void ChangeMeshImage::GenerateMeshNew(Mesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  if (rect.Empty()) return;
  mesh.texture = sprite_ ? sprite_->texture : nullptr;

  // A border keeps a row of its own unless a turn reaches into it.
  const std::span<const VertexPair> rows = Rows();
  const float bottom = BottomCap(), top = 1 - TopCap();
  std::array<VertexPair, 2> borderRows;
  std::size_t borders = 0;
  // `Rows` runs from the bottom up, so its front is the lowest cross-section and its back the
  // highest.
  if (bottom > 0 && (rows.empty() || rows.front().leftHeight > bottom))
    borderRows[borders++] = VertexPair::Level(bottom, 0);
  if (top < 1 && (rows.empty() || rows.back().leftHeight < top))
    borderRows[borders++] = VertexPair::Level(top, 0);

  addVertexList_.clear();
  SetNewVertex(std::span(borderRows).first(borders));
  SetNewVertex(rows);
  // Sorting in place: a strip may be built in any frame, and that must not cost memory.
  std::ranges::sort(addVertexList_, [](const VertexPair& a, const VertexPair& b) {
    return std::tie(a.leftHeight, a.rightHeight) > std::tie(b.leftHeight, b.rightHeight);
  });
  // An override must leave `v2List_` and `uvsList_` equally long and set `addCount_`, since the
  // loops below rely on both.
  WriteVerticesUvs();

  // The top of the strip stands in the lane of its highest turn, not in its own.
  if (v2List_.size() >= 6 && v2List_[3].x != v2List_[5].x) {
    // A top border row is made with offset 0. After a turn one lane to the right, on a tile 100
    // wide, the row below it has offset 1.02, so the top corners and the border row move to x 1.02
    // and 2.02. Their texture coordinates are already written and stay as they were.
    v2List_[0].x = v2List_[2].x = v2List_[4].x;
    v2List_[1].x = v2List_[3].x = v2List_[5].x;
  }

  for (std::size_t i = 0; i < v2List_.size(); ++i)
    mesh.AddVertex({rect.min + v2List_[i] * rect.Size(), uvsList_[i], kWhite});
  // `addCount_` rows between the ends make one quad more than that, hence `<=`. Quad 1 uses
  // vertices 2 to 5 and shares 2 and 3 with quad 0.
  for (int quad = 0; quad <= addCount_; ++quad) {
    mesh.AddTriangle(tempTrianglesList[0] + 2 * quad, tempTrianglesList[1] + 2 * quad,
                     tempTrianglesList[2] + 2 * quad);
    mesh.AddTriangle(tempTrianglesList[3] + 2 * quad, tempTrianglesList[4] + 2 * quad,
                     tempTrianglesList[5] + 2 * quad);
  }
}

void ChangeMeshImage::WriteVerticesUvs() {
  v2List_.clear();
  uvsList_.clear();
  const auto add = [this](Vec2 position) {
    v2List_.push_back(position);
    uvsList_.push_back(UvAt(position.x == endx ? 1 : 0, position.y));
  };
  add({startx, starty + height});
  add({endx, starty + height});
  for (const VertexPair& row : addVertexList_) {
    v2List_.push_back({startx + width * row.leftOffset, starty + height * row.leftHeight});
    // u is fixed at 0 and 1 here, whatever the offset, so the picture moves sideways with the
    // strip.
    uvsList_.push_back(UvAt(0, row.leftHeight));
    v2List_.push_back({endx + width * row.rightOffset, starty + height * row.rightHeight});
    uvsList_.push_back(UvAt(1, row.rightHeight));
  }
  add({startx, starty});
  add({endx, starty});
  addCount_ = static_cast<int>(v2List_.size() - 4) / 2;
}

}  // namespace lanefall::inline play
