#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Animator;
class Image;
class LinearLayout;
class ParticleSystem;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

// Answers each judged touch with PERFECT and the combo, GREAT or MISS, and counts the perfects and the greats
// for the result window. One flag shows at a time; each pops and fades by its own animator.
class JudgementFlags : public Component {
 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnClickResult(int result);
  void OnComboChanged(int combo);
  void Raise(Animator& flag);
  void ShowCombo(int combo);

  Ref<Animator> perfect_, great_, miss_, scorePop_;
  Ref<ParticleSystem> burst_;
  Ref<LinearLayout> comboRow_;
  // The units first.
  std::vector<Ref<Image>> digits_;
  std::array<SpritePtr, 10> digitSprites_;
};

}  // namespace lanefall::inline screens
