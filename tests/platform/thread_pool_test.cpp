#include "platform/thread_pool.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace lanefall {
namespace {

TEST(ThreadPool, RunsEachPieceOnceAndHandsOnWhatItThrew) {
  for (const int threads : {0, 1, 3}) {
    SCOPED_TRACE(threads);
    std::vector<int> runs(200);
    {
      ThreadPool pool(threads);
      std::vector<ThreadPool::Task> tasks;
      for (int& count : runs) tasks.push_back(pool.Queue([&count] { ++count; }));
      // Waiting for work that no thread has taken runs it there and then.
      for (ThreadPool::Task& task : tasks) task.Wait();
      EXPECT_THAT(runs, testing::Each(1));

      ThreadPool::Task failing = pool.Queue([] { throw std::runtime_error("no beat"); });
      EXPECT_THROW(failing.Wait(), std::runtime_error);
      EXPECT_FALSE(failing.Valid());
      EXPECT_NO_THROW(failing.Wait());
    }
  }
}

}  // namespace
}  // namespace lanefall
