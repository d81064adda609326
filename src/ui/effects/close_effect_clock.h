#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lanefall::inline ui {

// Hides its node `time` seconds of game time after it was shown.
class CloseEffectClock : public Component {
 public:
  // Starts the countdown again.
  void Reset();
  // Leaves the node shown.
  void CloseClock() { closesAt_.reset(); }

  float time = 0.6f;

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override { Reset(); }
  void Update() override;
  void OnDisable() override;

 private:
  std::optional<double> closesAt_;
};

}  // namespace lanefall::inline ui
