#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
struct Finger;
}

namespace lanefall::inline play {

class EffectClock;

// Answers every touch outside play with a ripple, over all windows; the ripple of a lone finger follows it.
// There are five, which take turns.
class ClickEffectHandler : public Component {
 public:
  // On at first. Switching it off also hides the ripples on show.
  static bool ShowClickEffect();
  static void SetShowClickEffect(bool show);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Ripple(const Finger& finger, bool follow);
  void Follow();
  void HideAll();

  // The one that was used longest ago comes first.
  std::vector<Ref<EffectClock>> effectList_;
  // The ripple that follows a finger, that finger, and where it was a frame ago.
  Ref<EffectClock> followed_;
  int nowFingerId_ = 0;
  Vec2 fingerPosition_{};
};

}  // namespace lanefall::inline play
