#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace lanefall::inline engine {

class Component;

// A started routine, with the routines that it is waiting on.
struct RunningRoutine : Object {
  explicit RunningRoutine(Routine routine) : outermost(std::move(routine)) {}
  void Stop() { Retire(); }

  Routine outermost;
  const Component* host = nullptr;
  Watch owner;
  Routine::Handle innermost;
  Wait* wait = nullptr;
  std::int64_t waitingSinceFrame = 0;
};

// Resumes the routines, in the order they were started. A stopped one is only freed between steps, since it
// may be the one that is running.
class Scheduler {
 public:
  RoutineHandle Start(const Component& host, const Object& owner, Routine routine);
  void StopAllOf(const Component& host);
  void ResumeDue();
  void DropAll();

 private:
  static void Resume(RunningRoutine& routine);

  std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace lanefall::inline engine
