#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class CanvasGroup;
}

namespace lanefall::inline play {

// One touch ripple, which hides itself a while after it was last touched. It looks like `clickObj` under a
// tap, and like `pressObj`, which fades out, under a finger that moves. It keeps real time, since the
// interface answers while the game stands still.
class EffectClock : public Component {
 public:
  enum class EffectType { None, Click, Pressing };

  void ShowClick();
  void ShowPressing();
  // Starts its time again.
  void ResetSelf();

  EffectType Type() const { return type_; }

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override { ShowClick(); }
  void OnDisable() override { type_ = EffectType::None; }
  void Update() override;

 private:
  void Show(EffectType type);
  void Close() { SetActive(false); }

  Ref<Node> clickObj_;
  Ref<CanvasGroup> pressObj_;
  EffectType type_ = EffectType::None;
  double touchedAt_ = 0;
};

}  // namespace lanefall::inline play
