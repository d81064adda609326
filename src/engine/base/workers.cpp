/*
 * Gives each job a thread of its own and hands the result back on the main thread. The worker
 * stores any exception and then sets a flag; Deliver polls the flags, reports failures and calls
 * what should follow. Destroying a job joins its thread.
 */
#include "engine/base/workers.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/base/problems.h"

namespace lanefall::inline engine {
namespace {
std::atomic<int> busyScopes = 0;
}

BusyScope::BusyScope() { ++busyScopes; }
BusyScope::~BusyScope() { --busyScopes; }
bool BusyScope::Any() { return busyScopes > 0; }

struct Workers::Job {
  // Held until the job is destroyed, not merely until its work ends.
  BusyScope busy;
  Watch owner;
  std::function<void(std::stop_token)> work;
  std::function<void()> done;
  std::exception_ptr failure;
  std::atomic<bool> finished = false;
  std::jthread thread;  // Last, so that it is joined before the rest goes.
};

Workers::Workers() = default;
Workers::~Workers() = default;

void Workers::Run(const Object* owner, std::function<void(std::stop_token)> work,
                  std::function<void()> done) {
  // The job lives on the heap, so the thread's reference to it survives changes to the vector.
  Job& job = *jobs_.emplace_back(std::make_unique<Job>());
  job.owner = owner;
  job.work = std::move(work);
  job.done = std::move(done);
  job.thread = std::jthread([&job](std::stop_token stop) {
    try {
      job.work(stop);
    } catch (...) {
      job.failure = std::current_exception();
    }
    // Set after the failure is stored, so that Deliver can read the failure once it sees the flag.
    job.finished = true;
  });
}

void Workers::Deliver() {
  for (std::size_t i = 0; i < jobs_.size();) {
    if (!jobs_[i]->owner.Alive()) jobs_[i]->thread.request_stop();
    if (!jobs_[i]->finished) {
      ++i;
      continue;
    }
    // Taken out first, since `done` may call Run and change the list. The index stays, as the next
    // job has moved into this place.
    const std::unique_ptr<Job> job = std::move(jobs_[i]);
    jobs_.erase(jobs_.begin() + i);
    if (job->failure) Guarded([&] { std::rethrow_exception(job->failure); });
    if (job->owner.Alive() && job->done) Guarded(job->done);
  }
}

void Workers::StopAll() {
  // All are asked to stop before the first is joined, so they wind down side by side.
  for (const auto& job : jobs_) job->thread.request_stop();
  jobs_.clear();
}

}  // namespace lanefall::inline engine
