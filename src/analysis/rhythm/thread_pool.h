#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace lanefall::inline analysis {

// A few threads that take work in the order it is queued. The work of the song analyses is short and pure, so
// all of them share one pool.
class ThreadPool {
 public:
  explicit ThreadPool(int threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The one that the analyses use, made on first use.
  static ThreadPool& Shared();

  // The future ends when the work has run, and holds what it threw.
  std::future<void> Queue(std::function<void()> work);

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> queue_;
  bool isEnding_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace lanefall::inline analysis
