#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/base/event.h"

namespace lanefall::inline ui {

class IWindow;

// Gives windows their frames, and runs routines for objects that do not live long enough to run their own.
class UIHandler : public MonoSingleton<UIHandler> {
 public:
  // The window's `Update` runs each frame in which it is on screen, until it closes.
  void AddToUpdate(IWindow& window);

  // With an `owner`, the routine also ends when that does.
  RoutineHandle StartIE(Routine routine, const Object* owner = nullptr) {
    return StartRoutine(std::move(routine), owner);
  }
  void StopIE(RoutineHandle routine) { routine.Stop(); }
  // Stops every routine started here, whoever started it.
  void StopIE() { StopAllRoutines(); }

  // Where the player has come home from: a result screen, a round. The home window reads and clears both.
  bool resultToMain = false;
  bool levelToMain = false;
  Event<> OnRewardPopWndClose;

 protected:
  void Update() override;

 private:
  std::vector<Ref<IWindow>> updateList_;
};

}  // namespace lanefall::inline ui
