/*
 * Keeps one job per address in a single list, the running ones in front and the waiting ones
 * behind, and advances them from Update. Each pump fills free places, updates the running jobs,
 * delivers a finished one, then makes the late calls and, if the queue is idle, the idle calls.
 * Callbacks may change the list, so they are made from copies or from entries already taken out.
 */
#include "resources/download/download_queue.h"

#include <algorithm>
#include <utility>

#include "core/game_log.h"
#include "engine/base/clock.h"
#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "resources/download/down_task_runner.h"

namespace lanefall::inline resources {

struct DownloadQueue::Job {
  struct Late {
    double due;
    std::function<void()> call;
  };

  // The runner keeps a reference to this task, so the task is declared first and destroyed last.
  // Jobs sit behind shared pointers so that its address holds while the list changes.
  DownTask task;
  std::optional<DownTaskRunner> runner;
  std::vector<Late> late;
};

DownloadQueue::DownloadQueue() = default;
DownloadQueue::~DownloadQueue() = default;

void DownloadQueue::Load(DownTask task, OnDownResult onload, OnProgress onProgress) {
  GameLog::Debug("task {} path {}", task.url, task.path);
  auto job = std::ranges::find(jobs_, task.url, [](const auto& known) { return known->task.url; });
  if (job != jobs_.end()) {
    GameLog::Debug("(ResmgrNative) 已经在下载队列{}", task.url);
  } else {
    GameLog::Debug("(ResmgrNative) 加入到下载队列{}", task.url);
    job = jobs_.insert(job, std::make_shared<Job>());
    ++taskState.taskcount;
  }
  if (!(*job)->runner) {
    // The later caller's list may be the newer.
    task.onLoad = std::move((*job)->task.onLoad);
    task.onProgress = std::move((*job)->task.onProgress);
    (*job)->task = std::move(task);
  }
  (*job)->task.AddLoadListener(std::move(onload));
  (*job)->task.AddProgressListener(std::move(onProgress));
}

void DownloadQueue::Update() {
  // Time spent in the background is no stall.
  const double now = Shared<Clock>().UnscaledTime();
  // The cap also covers the first pump, when lastPump_ is still 0.
  const double seconds = std::min<double>(now - std::exchange(lastPump_, now), Clock::kLongestFrame);

  StartQueued();
  // These shared pointers keep a job alive through the loop even if a callback removes it from
  // jobs_, as ClearTask can.
  const std::vector running(jobs_.begin(), jobs_.begin() + RunnerCount());
  bool delivered = false;
  for (const std::shared_ptr<Job>& job : running) {
    if (std::ranges::count(jobs_, job) == 0) continue;  // A callback has dropped it.
    job->runner->Update(seconds);
    if (!job->runner->IsDone()) {
      job->task.OnProgress(job->runner->Progress());
    } else if (!std::exchange(delivered, true)) {
      // Taken out before its callbacks run, so a listener that loads the same address gets a new
      // job instead of joining this finished one. Another finished job keeps its place among the
      // running until a later pump.
      std::erase(jobs_, job);
      Deliver(*job);
    }
  }

  CallLate(now);
  if (TaskFinished()) TaskFinish();
}

void DownloadQueue::WhenLate(std::string_view url, double seconds, std::function<void()> late) {
  const auto job = std::ranges::find(jobs_, url, [](const auto& known) { return known->task.url; });
  if (job == jobs_.end() || !late) return;
  (*job)->late.push_back({Shared<Clock>().UnscaledTime() + seconds, std::move(late)});
}

void DownloadQueue::CallLate(double now) {
  // Gathered first and called after the loop, since a call may change jobs_ or a job's late list.
  std::vector<std::function<void()>> due;
  for (const std::shared_ptr<Job>& job : jobs_) {
    for (Job::Late& late : job->late) {
      if (late.call && late.due <= now) due.push_back(std::exchange(late.call, {}));
    }
    std::erase_if(job->late, [](const Job::Late& late) { return !late.call; });
  }
  for (const auto& call : due) Guarded(call);
}

void DownloadQueue::TaskFinish() {
  for (const auto& finish : std::exchange(onIdle_, {})) Guarded(finish);
}

void DownloadQueue::StartQueued() {
  // With 3 running, 7 jobs and a maximum of 5, the jobs at index 3 and 4 start. Filling from the
  // first job without a runner keeps the running ones in front, as Update expects when it copies
  // the first RunnerCount entries.
  for (int next = RunnerCount(); next < taskMaxCount && next < std::ssize(jobs_); ++next) {
    jobs_[next]->runner.emplace(jobs_[next]->task);
  }
}

void DownloadQueue::Deliver(Job& job) {
  const DownResult result = job.runner->Finish();
  ++taskState.downloadcount;
  if (!job.task.file.empty())
    GameLog::Debug("(GameLog)=> 下载完成 {} : {}", job.task.path, job.runner->Progress());
  job.task.OnProgress(job.runner->Progress());
  job.task.OnLoad(result);
}

void DownloadQueue::WaitForTaskFinish(std::function<void()> finish) { onIdle_.push_back(std::move(finish)); }

void DownloadQueue::ClearTask() {
  // A plain request that is already running stays and is still answered.
  std::erase_if(jobs_, [](const auto& job) { return !job->runner || !job->task.file.empty(); });
}

std::optional<float> DownloadQueue::GetRunTask(std::string_view text) const {
  for (const auto& job : jobs_) {
    if (!job->runner || job->task.path.find(text) == std::string::npos) continue;
    return job->runner->HasFailed() ? std::nullopt : std::optional(job->runner->Progress());
  }
  return std::nullopt;
}

int DownloadQueue::TaskCount() const { return static_cast<int>(jobs_.size()) - RunnerCount(); }

int DownloadQueue::RunnerCount() const {
  return static_cast<int>(
      std::ranges::count_if(jobs_, [](const auto& job) { return job->runner.has_value(); }));
}

std::string DownloadQueue::ToString() const {
  return fmt::format("{} running of {}", RunnerCount(), jobs_.size());
}

}  // namespace lanefall::inline resources
