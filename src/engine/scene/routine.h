#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

namespace lanefall::inline engine {

struct RunningRoutine;

// A piece of code that waits between its steps; start it with `Component::StartRoutine`.
//
//   Routine RatePage::RevealCloseButton() {
//     co_await Seconds(kCloseDelay);
//     rateHideBtn->SetActive(true);
//   }
//
// It runs to its first wait at once, and stops when its node is deactivated or destroyed. It may stop itself,
// and may `co_await` another routine. Take parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a routine can wait for. It goes on, in a later frame, once `Over` says so.
class Wait {
 public:
  virtual bool Over() = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class NextFrame final : public Wait {
 public:
  NextFrame() {}
  bool Over() override { return true; }
};

// Waits in game time.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds);
  bool Over() override;

 private:
  double end_;
};

// Waits whatever the time scale.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool Over() override;

 private:
  double end_;
};

// Waits for a condition, and not at all if it already holds. Let the lambda capture only `this` and
// references: GCC 12 destroys other captures twice inside a `co_await`.
template <class Condition>
class Until final : public Wait {
  static_assert(std::is_trivially_copyable_v<Condition>);

 public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool await_ready() { return Over(); }
  bool Over() override { return static_cast<bool>(condition_()); }

 private:
  Condition condition_;
};

// Names a started routine. An empty or stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> running) : running_(std::move(running)) {}

  bool Running() const { return static_cast<bool>(running_); }
  void Stop();

 private:
  Ref<RunningRoutine> running_;
};

}  // namespace lanefall::inline engine
