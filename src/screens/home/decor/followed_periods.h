#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace lanefall::inline screens {

// The pieces of a window that show a running period, the free one or the double-coin one. A clock put back
// before a period's start hides its piece, and one that comes forward again gives the period back; a piece
// that has hidden itself cannot see that. So a window has its pieces followed once a second for as long as it
// is shown, and a piece that is shown while its period is not running, or hidden while it is, is put right.
class FollowedPeriods {
 public:
  // `runs` tells whether the piece belongs on screen now. `show` puts it there and refreshes what hangs on
  // the period; without one the piece is only switched on or off.
  void Add(Ref<Node> piece, std::function<bool()> runs, std::function<void()> show = {});
  // Starts the following under the window, unless it is still going; it ends when the window is hidden.
  template <class Owner>
  void Start(Owner& window) {
    if (!following_.Running()) following_ = window.StartRoutine(Follow());
  }

 private:
  struct Piece {
    Ref<Node> node;
    std::function<bool()> runs;
    std::function<void()> show;
  };

  Routine Follow();

  std::vector<Piece> pieces_;
  RoutineHandle following_;
};

}  // namespace lanefall::inline screens
