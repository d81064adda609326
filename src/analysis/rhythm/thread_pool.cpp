#include "analysis/rhythm/thread_pool.h"

#include <algorithm>

namespace lanefall::inline analysis {

ThreadPool::ThreadPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

ThreadPool::~ThreadPool() {
  {
    const std::scoped_lock lock(mutex_);
    isEnding_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

ThreadPool& ThreadPool::Shared() {
  // Each analysis keeps at most one piece of work queued here, so two threads serve several at once.
  static ThreadPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 2));
  return pool;
}

std::future<void> ThreadPool::Queue(std::function<void()> work) {
  std::packaged_task<void()> task(std::move(work));
  std::future<void> done = task.get_future();
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return done;
}

void ThreadPool::Serve() {
  for (;;) {
    std::packaged_task<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return isEnding_ || !queue_.empty(); });
      // What is queued is still run, since someone may be waiting for it.
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

}  // namespace lanefall::inline analysis
