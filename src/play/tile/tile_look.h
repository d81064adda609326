#pragma once

#include <string_view>

#include "core/tables/style_data.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "play/tile/tile_part.h"

namespace lanefall::inline engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

class ChangeMeshImage;

// The tiles of the style that the field is in; null when it has none.
const BlockData* CurrentBlock();
// A sprite of the tiles' atlas; null for no name.
SpritePtr TileSprite(std::string_view name);
// Shows such a sprite at its own size, or with no name hides the image.
void ShowPicture(Image& image, std::string_view name);

// Dresses a tile in the field's style, and shows what has become of it.
class TileLook : public TilePart {
 public:
  void Init();
  // Lays the pictures along the tile's path.
  void FitShape();

  void ShowTapped();
  // A finished tile fades into the background.
  void SetImageAlpha();
  // A hold that the roll-back has ended.
  void ShowClosed();
  // Over the top of a hold, fading away.
  void ShowScore(std::string_view text);
  // The missed tile blinks red.
  void StartFlash();
  void StopFlash();

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBgChaned();
  void DressBody(const BlockData& block);
  void DressTrimmings(const BlockData& block);
  void PlayHeadAnimation(std::string_view name);
  void SetItemColor(Color color);
  // From the middle of the tile's own lane to the middle of its top edge.
  float TopOffset() const;

  // Seconds of one blink.
  float fadeSpeed_ = 0.25f;
  bool flashing_ = false;
  Tween blink_, pop_, scoreFade_;

  Ref<CanvasGroup> itemImageGroup_;
  Ref<Image> itemImage_, redTweenImage_, endEffect_;
  Ref<ChangeMeshImage> changeImage_, glow_;
  Ref<Image> midRes_, headRes_, headRes2_, headflag_, tailflag_;
  Ref<Node> headAni_, debugLine_;
  Ref<Text> scoreText_;
};

}  // namespace lanefall::inline play
