#pragma once

#include <optional>

#include "engine/base/math.h"
#include "play/tile/tile_part.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline engine {
class Button;
class Image;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

// What becomes of the tile that cost the last life. After the roll-back it flashes, and then it carries the
// revive offer and its count-down: free the first time, for a rewarded ad after that. Once the revive is
// taken it asks to be touched, and that touch sets the music and the tiles going again.
class TileRevive : public TilePart, public IAdRewarded {
 public:
  // A touch on any tile while the round stands still for a revive. Play goes on if the revive has been taken
  // and the touch is level with the start of the missed tile.
  static void TryResume(Vec2 press);

  void Init();
  // The tile's row was missed on the last life.
  void MarkDying();
  // Blinks, and then takes the life. Unless `time` is 0, the music will go on from there.
  void Flash(float time);
  void ShowOffer();

  void OnAdRewarded(bool latest) override;
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Routine TakeLifeAfterFlash(float time);
  void OnAdReviveBtnClick();
  void AskForAd();
  void OnAdvEnding() { inAd_ = false; }
  // Grants the revive.
  void OnSKipAd();
  void ShowReviveEffect(bool show);

  bool dying_ = false;
  // Where the music goes on; with nothing, where it was paused.
  std::optional<float> resumeAt_;
  bool inAd_ = false;
  // Seconds of flashing.
  float liveTime_ = 1;

  Ref<Node> deathItemObj_, deathAdItem_;
  Ref<Text> adFreeItem_;
  Ref<Image> deathFillImage_;
  Ref<Button> adReviveBtn_;
  Ref<Node> clickGuideEffect_, pressGuideEffect_, pressGuideEffect1_;
};

}  // namespace lanefall::inline play
