/*
 * Starts, resumes and frees routines. `Start` runs the first step itself; `ResumeDue` then takes
 * one step per frame for each whose wait is over, and sweeps out the stopped ones.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/clock.h"
#include "engine/base/problems.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {

RoutineHandle Scheduler::Start(const Component& host, const Object& owner, Routine routine) {
  RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
  running.host = &host;
  running.owner = &owner;
  running.innermost = running.outermost.handle_;
  // Must be set before the first step, since awaiting anything reads it.
  running.innermost.promise().running = &running;
  Resume(running);
  return RoutineHandle(&running);
}

void Scheduler::StopAllOf(const Component& host) {
  for (const auto& routine : routines_) {
    if (routine->host == &host) routine->Stop();
  }
}

void Scheduler::ResumeDue() {
  const std::int64_t frame = Shared<Clock>().FrameCount();
  // A step may start routines and so grow the list, hence the index. Those are reached in this
  // pass too, but their wait began in this frame, so they are skipped.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& routine = *routines_[i];
    if (!routine.owner.Alive()) routine.Stop();
    if (routine.IsAlive() && routine.waitingSinceFrame < frame) Resume(routine);
  }
  for (std::size_t i = 0; i < routines_.size();) {
    if (routines_[i]->IsAlive()) {
      ++i;
      continue;
    }
    // Taken out first: the destructors of its locals may start or stop routines.
    const std::unique_ptr<RunningRoutine> ended = std::move(routines_[i]);
    routines_.erase(routines_.begin() + i);
  }
}

void Scheduler::DropAll() { std::exchange(routines_, {}); }

void Scheduler::Resume(RunningRoutine& routine) {
  try {
    // Inside the `try` because a condition may throw too; the routine is then reported and
    // stopped.
    if (routine.wait && !routine.wait->Over()) return;
    routine.innermost.resume();
    if (!routine.outermost.handle_.done()) return;
    routine.outermost.await_resume();
  } catch (...) {
    ReportCurrentException();
  }
  routine.Stop();
}

}  // namespace lanefall::inline engine
