#pragma once

// Components that move their own node.

#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline ui {

// Spins clockwise.
class RotateUI : public Component {
 public:
  // Degrees a second.
  float speed = 20;

  void Configure(Fields& fields) override;

 protected:
  void LateUpdate() override;
};

// Stays at the place of the parent that it was created under, `globalOffsetY` pixels higher, however that
// parent is turned or scaled.
class EffectUseGlobalPos : public Component {
 public:
  float globalOffsetY = 0;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override { parent_ = GetNode().Parent(); }
  void Update() override;

 private:
  Ref<Node> parent_;
};

// Slides a panel in from beyond the screen.
class DyUIHandler : public Component {
 public:
  enum class Dir {
    rightToLeft,
    bottomToUp,  // comes down from the top
  };

  void ShowMoveList();

  // Slides whenever the panel is enabled.
  bool autoMove = true;
  // The slide's seconds.
  float moveSpeed = 0.3f;
  Dir dir = Dir::rightToLeft;

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

 private:
  Tween tween_;
};

// Grows into place whenever it is shown, from the share `from` of its scale, after `delay`, in `seconds`.
class PopIn : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Finish(); }

 private:
  void Finish();

  float from_ = 0.88f;
  float delay_ = 0;
  float seconds_ = 0.3f;
  Vec2 rest_{};
  std::optional<double> startsAt_;
};

}  // namespace lanefall::inline ui
