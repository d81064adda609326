#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "play/field/style_cues.h"

namespace lanefall::inline engine {
class Animator;
class Image;
}  // namespace lanefall::inline engine
namespace lanefall::inline core {
struct ChangeData;
}

namespace lanefall::inline play {

// The picture behind the lanes, with the effects that drift over it. Both belong to the round's style, which
// this changes at the chart's cues and when the in-round shop previews a skin. A picture of the player's own
// stays through every style.
class FieldBackground : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  struct ShownEffect {
    std::string name;
    Ref<Node> node;
  };

  void InitSytle();
  void ReadCues();
  void CheckSytle();
  void ChangeSytle(int style);
  void OnPreviewSkinChange(int skinId);

  SpritePtr PictureOf(const ChangeData* style);
  void ShowPicture(SpritePtr picture, bool isOwn);
  void BlendTo(SpritePtr picture);
  void Blend();

  void CreatePrepareEff();
  void OnGameStartCom();
  void OnBgChanged();
  // Those that are on show already play on undisturbed.
  void ShowEffects(const std::vector<std::string>& names);

  Ref<Image> image_;
  Ref<Node> diyTexMask_, effectRoot_;
  Ref<Animator> changeEffect_;

  std::deque<StyleCue> cues_;
  std::map<int, SpritePtr> pictures_;
  MaterialPtr blend_;
  float ratio_ = 1;
  std::vector<ShownEffect> effects_;
  const ChangeData* effectsOf_ = nullptr;
};

}  // namespace lanefall::inline play
