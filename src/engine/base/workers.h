#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/base/ref.h"

namespace lanefall::inline engine {

// Held while something runs in real time outside the frames: a request, a worker. A virtual clock slows to
// real time while any is held, so that no time limit fires falsely. Any thread may hold one.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  static bool Any();
};

// Runs work off the main thread, reached as Shared<Workers>().
class Workers {
 public:
  Workers();
  ~Workers();

  // Runs `work` on a thread of its own, then `done` in a later frame. If `owner` ends first, or the engine
  // does, `work` is asked to stop and `done` is dropped. `work` must touch no scene object or shared service:
  // the two exchange data through a shared_ptr that both capture.
  void Run(const Object* owner, std::function<void(std::stop_token)> work, std::function<void()> done);

  // Calls `done` for what has finished. Only the engine calls this and `StopAll`.
  void Deliver();
  void StopAll();

 private:
  struct Job;
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace lanefall::inline engine
