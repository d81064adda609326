/*
 * Runs queued work on a fixed set of threads. `Queue` shares one `State` between the deque and the
 * returned `Task`, and whichever of `Serve` and `Wait` calls `Take` on it first runs the work. The
 * result, or what the work threw, goes through the promise to the task's future.
 */
#include "platform/thread_pool.h"

#include <algorithm>
#include <utility>

namespace lanefall::inline platform {

void ThreadPool::State::Take() {
  // A piece that `Wait` has run is still in the queue, so the thread that pops it later finds the
  // flag set and returns.
  if (isTaken.test_and_set()) return;
  try {
    work();
    done.set_value();
  } catch (...) {
    done.set_exception(std::current_exception());
  }
}

void ThreadPool::Task::Wait() {
  const std::shared_ptr<State> state = std::exchange(state_, nullptr);
  if (!state) return;
  state->Take();
  done_.get();
}

ThreadPool::ThreadPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

ThreadPool::~ThreadPool() {
  {
    // The flag changes under the mutex, or a thread between its check of the condition and its
    // sleep would miss the wake and `join` would hang.
    const std::scoped_lock lock(mutex_);
    isEnding_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// Each analysis keeps at most one piece of work queued here, so two threads serve several at once.
ThreadPool::ThreadPool()
    : ThreadPool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 2)) {}

ThreadPool::Task ThreadPool::Queue(std::function<void()> work) {
  Task task;
  task.state_ = std::make_shared<State>();
  task.state_->work = std::move(work);
  task.done_ = task.state_->done.get_future();
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(task.state_);
  }
  wake_.notify_one();
  return task;
}

void ThreadPool::Serve() {
  for (;;) {
    std::shared_ptr<State> state;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return isEnding_ || !queue_.empty(); });
      // Checked before the queue, so pieces still waiting at the end are dropped unrun.
      if (isEnding_) return;
      state = std::move(queue_.front());
      queue_.pop_front();
    }
    state->Take();
  }
}

}  // namespace lanefall::inline platform
