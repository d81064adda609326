#include "play/lines/line_ui_for_change_image.h"

#include "engine/scene/fields.h"
#include "play/lines/line_geometry.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(LineUIForChangeImage);

void LineUIForChangeImage::Init(const TurningPath& path) {
  ChangeMeshImage::Init(path);
  waitAddVertexList_ = LineRows(path, GetNode().Size().x);
  // A cue may show the line for the first time in the middle of its fall.
  ReserveRows(waitAddVertexList_.size());
}

void LineUIForChangeImage::BuildMesh(Mesh& mesh) {
  if (GetSprite()) GenerateMeshNew(mesh);
}

void LineUIForChangeImage::FillJiuGongUv() {
  const Sprite& sprite = *GetSprite();
  const Rect& uv = sprite.uv;
  const float innerBottom = sprite.UvAt({0, sprite.border.bottom / sprite.size.y}).y;
  const float innerTop = sprite.UvAt({0, 1 - sprite.border.top / sprite.size.y}).y;
  const float left = uv.min.x, right = uv.max.x, bottom = uv.min.y, top = uv.max.y;
  jiuGongUv_ = {{{left, innerBottom},
                 {right, innerBottom},
                 {left, innerTop},
                 {right, innerTop},
                 {left, top},
                 {right, top},
                 {left, innerTop},
                 {right, innerTop},
                 {left, innerBottom},
                 {right, innerBottom},
                 {left, bottom},
                 {right, bottom}}};
}

void LineUIForChangeImage::WriteVerticesUvs() {
  ChangeMeshImage::WriteVerticesUvs();
  FillJiuGongUv();
  // Every stretch between two rows shows the middle of the texture once.
  for (std::size_t k = 0; k < addVertexList_.size(); ++k) {
    const std::size_t pair = k % 2 == 0 ? 0 : 2;
    uvsList_[2 + 2 * k] = jiuGongUv_[pair];
    uvsList_[3 + 2 * k] = jiuGongUv_[pair + 1];
  }
  // The ends of a sliced sprite stay at the ends of the line.
  const SpriteBorder& border = GetSprite()->border;
  if (border.bottom <= 0 && border.top <= 0) return;
  const std::size_t last = uvsList_.size() - 4;
  for (std::size_t i = 0; i < 4; ++i) {
    uvsList_[i] = jiuGongUv_[4 + i];
    uvsList_[last + i] = jiuGongUv_[8 + i];
  }
}

}  // namespace lanefall::inline play
