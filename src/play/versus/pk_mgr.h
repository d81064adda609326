#pragma once

#include "core/singleton.h"

namespace lanefall::inline play {

struct PkPlayer {
  // The tier of the match, 1 or 2.
  int pkLevel = 1;
};

// The head-to-head match against a simulated opponent.
class PKMgr : public Singleton<PKMgr> {
 public:
  // Leaves any match.
  void ResetPk() {
    isPking = false;
    isMatchOver = true;
  }

  // A match is running, from its search to its result.
  bool isPking = false;
  // The search has found its opponent.
  bool isMatchOver = false;
  bool isWin = false;
  PkPlayer player;
};

}  // namespace lanefall::inline play
