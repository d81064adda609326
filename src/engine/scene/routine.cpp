/*
 * Passes control between nested routines and tells when their waits are over. Routines that await
 * one another share one `RunningRoutine`, whose `innermost` is the coroutine to resume next.
 */
#include "engine/scene/routine.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/scheduler.h"

namespace lanefall::inline engine {
namespace {
// Sixty frames of a sixtieth of a second are a second, whatever rounding made of their sum.
constexpr double kRounding = 1e-6;
}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no caller, and a stopped one must not go on, so control returns to
  // whoever resumed it.
  if (!promise.caller || !promise.running->IsAlive()) return std::noop_coroutine();
  return promise.running->innermost = promise.caller;
}

Routine::Handle Routine::await_suspend(Handle caller) {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.running = caller.promise().running;
  return promise.running->innermost = handle_;
}

void Routine::await_resume() const {
  // A failure in the awaited routine surfaces at the caller's `co_await`, where it can be caught.
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) {
  RunningRoutine& running = *waiting.promise().running;
  running.wait = this;
  // The frame is noted so that the scheduler does not resume the routine before a later one.
  running.waitingSinceFrame = Shared<Clock>().FrameCount();
}

Seconds::Seconds(double seconds) : end_(Shared<Clock>().Time() + seconds - kRounding) {}
bool Seconds::Over() { return Shared<Clock>().Time() >= end_; }

RealSeconds::RealSeconds(double seconds) : end_(Shared<Clock>().UnscaledTime() + seconds - kRounding) {}
bool RealSeconds::Over() { return Shared<Clock>().UnscaledTime() >= end_; }

void RoutineHandle::Stop() {
  if (running_) running_->Stop();
}

}  // namespace lanefall::inline engine
