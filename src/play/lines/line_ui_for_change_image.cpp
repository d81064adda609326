#include "play/lines/line_ui_for_change_image.h"

#include "engine/scene/fields.h"
#include "play/lines/line_geometry.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(LineUIForChangeImage);

void LineUIForChangeImage::Init(const TurningPath& path) {
  constexpr int kEndRows = 4;
  rows_ = LineRows(path, GetNode().Size().x);
  // A cue may show the line for the first time in the middle of its fall.
  ReserveQuads(rows_.size() + kEndRows);
  SetMeshDirty();
}

void LineUIForChangeImage::BuildMesh(Mesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  if (!sprite_ || rect.Empty()) return;
  mesh.texture = sprite_->texture;

  const auto addRow = [&](const VertexPair& row, float v) {
    const std::uint32_t left =
        mesh.AddVertex({rect.min + row.Left(rect.Size()), sprite_->UvAt({0, v}), kWhite});
    mesh.AddVertex({rect.min + row.Right(rect.Size()), sprite_->UvAt({1, v}), kWhite});
    if (left == 0) return;
    mesh.AddTriangle(left - 2, left - 1, left);
    mesh.AddTriangle(left, left - 1, left + 1);
  };

  const SpriteBorder& border = sprite_->border;
  const float innerBottom = border.bottom / sprite_->size.y, innerTop = 1 - border.top / sprite_->size.y;
  // The ends give way to a turn that reaches into them.
  const VertexPair middle = VertexPair::Level(0.5f, 0);
  const VertexPair &first = rows_.empty() ? middle : rows_.front(),
                   &last = rows_.empty() ? middle : rows_.back();

  addRow(VertexPair::Level(0, 0), 0);
  addRow(VertexPair::Level(std::min(border.bottom / rect.Height(), first.leftHeight), 0), innerBottom);
  for (std::size_t i = 0; i < rows_.size(); ++i) addRow(rows_[i], i % 2 == 0 ? innerTop : innerBottom);
  addRow(VertexPair::Level(std::max(1 - border.top / rect.Height(), last.leftHeight), last.leftOffset),
         innerTop);
  addRow(VertexPair::Level(1, last.leftOffset), 1);
}

}  // namespace lanefall::inline play
