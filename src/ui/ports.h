#pragma once

#include "engine/base/event.h"

namespace lanefall::inline engine {
class Node;
}

namespace lanefall::inline ui {

// What the interface needs of the floors above it. The application provides it, as in
// Provide<EffectPool>(...).

// Where an effect goes when it has played. While there is none, the effect is only hidden.
class EffectPool {
 public:
  virtual ~EffectPool() = default;
  virtual void Despawn(Node& effect) = 0;
};

// Reached as Shared<UiRequests>().
struct UiRequests {
  Event<> openDebugWnd;
};

}  // namespace lanefall::inline ui
