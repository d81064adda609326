#pragma once

#include "core/singleton.h"

namespace lanefall::inline play {

// Auto-play, for testing. The debug panel and a test key switch it.
class AutoMove : public Singleton<AutoMove> {
 public:
  // The tiles press themselves, perfectly, and ignore touches.
  bool useAutoMove = false;
  // Closing the pause page ends auto-play.
  bool outCancelAuto = false;
};

}  // namespace lanefall::inline play
