#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lanefall::inline platform {

// A few threads that take work in the order it is queued. The device gives the one that the song analyses
// share, for their work is short and pure, as Shared<ThreadPool>(); on a device whose pool cannot take work,
// as the setting "device.thread_pool" can have it, each piece fails.
class ThreadPool {
  struct State;

 public:
  // Work that has been queued.
  class Task {
   public:
    bool Valid() const { return state_ != nullptr; }
    // Until the work has run, and then empty; it rethrows what the work threw. Work that no thread has taken
    // yet runs at once on the thread that waits, so a busy machine never leaves it waiting for a turn.
    void Wait();

   private:
    friend class ThreadPool;
    std::shared_ptr<State> state_;
    std::future<void> done_;
  };

  explicit ThreadPool(int threads);
  // As many threads as several analyses at once call for on this machine.
  ThreadPool();
  virtual ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  virtual Task Queue(std::function<void()> work);

 private:
  struct State {
    std::function<void()> work;
    std::atomic_flag isTaken;
    std::promise<void> done;

    // Runs the work unless another thread has taken it.
    void Take();
  };

  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<State>> queue_;
  bool isEnding_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace lanefall::inline platform
