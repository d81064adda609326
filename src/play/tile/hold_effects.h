#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace lanefall::inline play {

// The sparks of the style and the spray of the click effect, which play under the finger on a held tile. Both
// are borrowed from the pools for as long as the press lasts.
class HoldEffects : public Component {
 public:
  void Play(bool turning);
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBgChaned();
  // Those of the style now.
  std::string_view SparksName() const;
  void StartSparks();
  void StartSpray();
  void CheckEffectClickLive();

  Ref<Node> longPressPs_, clickEffect_;
  std::string sparksName_;
  // A spray that is shrinking away.
  Ref<Node> closing_;
  bool turning_ = false;
};

}  // namespace lanefall::inline play
