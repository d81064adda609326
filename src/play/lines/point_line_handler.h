#pragma once

#include <vector>

#include "core/tables/style_data.h"
#include "engine/scene/node.h"
#include "play/tile/tile_part.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

class LineUIForChangeImage;

// Dresses a hold in the line, the start mark and the points of the field's style. Each point bursts when the
// press reaches it.
//
// `line` follows the turns, and `lineGroup` holds the images of a pattern that repeats up a straight hold.
// `point` is copied as often as the hold needs. `pointEffect` lists effects, of which the click effect picks
// one by name; that one's children play by turns.
class PointLineHandler : public TilePart {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void Init();
  void PlacePoints();
  void PickPointEffect();

  void OnBgChaned();
  void DressLine(const BlockData& block);
  void DressPoints(const BlockData& block);
  void PlayPointEffect(Vec2 position);

  Ref<LineUIForChangeImage> line_;
  Ref<Node> lineGroup_;
  Ref<Image> dot_;
  std::vector<Ref<Node>> pointEffect_;
  Ref<Node> usePointEffect_;

  // From the top down. The first `pointsAhead_` are on the hold and have not been reached; the rest are
  // hidden.
  std::vector<Ref<Image>> pointList_;
  std::size_t pointsAhead_ = 0;
  std::size_t nextBurst_ = 0;
};

}  // namespace lanefall::inline play
