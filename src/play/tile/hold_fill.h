#pragma once

#include <string>

#include "engine/render/texture.h"
#include "play/tile/tile_part.h"
#include "play/tile/tile_rules.h"

namespace lanefall::inline engine {
class Image;
class RectMask;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

class ChangeMeshImage;
class HoldEffects;

// How far a hold has been held, and the fill, pusher and effects that show it.
//
// All of it follows from one number, the head: how far above the tile's bottom edge the press has got. The
// head starts under the finger and climbs as fast as the tile falls.
class HoldFill : public TilePart {
 public:
  void Init();
  // The tile has become this many times as long.
  void Stretch(float ratio);

  void Begin(float head);
  void Advance(float distance);
  // The hold has been held to its end.
  bool CheckPressIsOver() const;
  // The finger is gone. An unfinished fill stays as far as it got.
  void Release();
  // Puts the fill and the effects away.
  void Hide();

  // From the tile's bottom to the front of the fill; 0 before the press.
  float PressedLength() const;

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void OnBgChaned();
  FillKind Kind() const;
  bool IsPushed() const;
  // The length of what leads the fill.
  float Front() const;
  void ShowHead();
  void WearDownTo(float height);

  float head_ = 0;
  bool begun_ = false;
  // The front of a turning fill.
  std::string frontName_;
  TexturePtr front_;
  float frontHeight_ = 0;

  Ref<Image> straightFill_, pushImage_;
  Ref<ChangeMeshImage> turningFill_;
  Ref<RectMask> pushMask_;
  Ref<Node> body_;
  Ref<HoldEffects> effects_;
};

}  // namespace lanefall::inline play
