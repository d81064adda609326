#pragma once

// Components that fit effects, which are laid out for 1080 x 1920, to the screen. The scale that covers it is
// `PlayingCom::BgGap`.

#include "core/round/game_stage.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Animator;
}

namespace lanefall::inline play {

// Makes its node one lane wide and three tap tiles high.
class GetItemSizeForEffect : public Component {
 protected:
  void OnStart() override;
};

// Holds its node to a scale and a place, whatever else moves it.
class UIEffectScaleController : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void Update() override;

 private:
  void FitToScreen();
  void HoldScale();

  // The scale to hold is the one that covers the screen, and a node that does not fill its anchors reaches a
  // little above them.
  bool unlockUISize_ = true;
  bool unlockScale_ = false;
  // A scale that has strayed goes back to 1 instead.
  bool unlockToOne_ = false;
  // Zero for none.
  Vec2 unlockPos_{};
  bool addNotchOffset_ = false;
  float targetScale_ = 0;
};

// The root of an effect that the play field lays over its background.
//
//   <SceneEffectHandler type="UI" mPos="0 300" changeSizeX="true" changeSizeY="true"/>
//
// With `playAniOnStart`, the animator `ani` waits for the song to start.
class SceneEffectHandler : public Component {
 public:
  // A `UI` effect is scaled as well as placed; `Lizi`, one of particles, is only placed.
  enum class SceneEffectType { UI, Lizi };

  void Init();

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnStageChanged(GameStage stage);

  SceneEffectType type_ = SceneEffectType::UI;
  Vec2 pos_{};
  bool changeSizeX_ = false, changeSizeY_ = false;
  bool playAniOnStart_ = false;
  Ref<Animator> ani_;
};

}  // namespace lanefall::inline play
