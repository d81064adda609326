#pragma once

#include "engine/engine.h"
#include "platform/settings.h"

namespace lanefall::inline app {

// The whole game, ready for its first frame: the engine, the local platform, the floors connected, and
// `GameMain`. The window, the driver and the benchmark each give it frames in their own way.
class Game {
 public:
  Game(const Settings& settings, Vec2 screenSize);

  void RunFrame(double seconds) { engine_.RunFrame(seconds); }

 private:
  Engine engine_;
};

}  // namespace lanefall::inline app
