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
// `pressImage1` is the line that follows the turns, `lineGroup` holds the images of a pattern that repeats up
// a straight hold, and `pressImage2` is the start mark. `point` is copied as often as the hold needs.
// `pointEffect` lists effects, of which the click effect picks one by name; that one's children play by
// turns.
//
// All of them stand in `rectRoot`, which lies over the tile. It is cut by `maskRect` to the tile's height and
// to the lanes that its turns reach, and by `mask2Rect` to the part that the press has not used up.
class PointLineHandler : public TilePart {
 public:
  void Configure(Fields& fields) override;
  // Fits everything to the tile's present shape and style.
  void Init();

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  // Widens the cut to the lanes of the turns, and keeps what it holds over the tile.
  void PlaceMasks();
  void PlacePoints();
  void PickPointEffect();

  void OnBgChaned();
  void DressLine(const BlockData& block);
  void DressPoints(const BlockData& block);
  void PlayPointEffect(Vec2 position);

  Ref<Node> maskRect_, rectRoot_, mask2Rect_;
  Ref<LineUIForChangeImage> pressImage1_;
  Ref<Node> lineGroup_;
  Ref<Image> pressImage2_;
  std::vector<Ref<Node>> pointEffect_;
  Ref<Node> usePointEffect_;

  // From the top down. The first `pointCount_` stand on the hold; the rest are hidden.
  std::vector<Ref<Image>> pointList_;
  std::size_t pointCount_ = 0;
  // The last point that burst; each bursts once, from the bottom up.
  static constexpr std::size_t kNoEffect = 100;
  std::size_t effectIndex_ = kNoEffect;
  std::size_t endNoteIndex_ = 0;
};

}  // namespace lanefall::inline play
