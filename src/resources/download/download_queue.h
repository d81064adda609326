#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/download/down_task.h"

namespace lanefall::inline resources {

// The tasks added and the tasks delivered, for a progress bar over many files.
struct TaskState {
  // Starts the count again from the tasks that are queued and running now.
  void Clear(int queued, int running) {
    taskcount = queued + running;
    downloadcount = running;
  }
  float per() const { return taskcount > 0 ? static_cast<float>(downloadcount) / taskcount : 0; }
  std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }

  int taskcount = 0;
  int downloadcount = 0;
};

// Runs requests in the order they came, a few at a time. Callbacks come from `Update`, and may use the queue.
class DownloadQueue {
 public:
  DownloadQueue();
  ~DownloadQueue();

  // An address that is already queued or running is requested once, and all who asked are answered.
  void Load(DownTask task, OnDownResult onload, OnProgress onProgress = {});

  // The pump. It delivers at most one finished request, so that a burst is spread over several frames.
  void Update();

  // Calls `late` once, from a pump `seconds` from now, if the request for `url` is still queued or running
  // then. Nothing is called for an address that is not in the queue, nor once its request has been
  // delivered or dropped.
  void WhenLate(std::string_view url, double seconds, std::function<void()> late);

  // Calls `finish` once, from the next pump that finds nothing queued or running.
  void WaitForTaskFinish(std::function<void()> finish);

  // Drops what is queued and stops the running downloads, keeping what they have fetched. Nobody is called
  // back.
  void ClearTask();

  // The progress of the first running request whose path on the server holds `text`, unless that has failed.
  std::optional<float> GetRunTask(std::string_view text) const;

  int TaskCount() const;
  int RunnerCount() const;

  bool TaskFinished() const { return jobs_.empty() && holds_ == 0; }
  // Keeps the queue from counting as idle while work for a download goes on outside it; each `Hold` is
  // followed by one `Release`.
  void Hold() { ++holds_; }
  void Release() { --holds_; }
  std::string ToString() const;

  int taskMaxCount = 5;
  TaskState taskState;

 private:
  struct Job;

  void StartQueued();
  void Deliver(Job& job);
  void CallLate(double now);
  // Calls those who wait for the queue to run empty, each once. One who starts waiting meanwhile waits for
  // the next time.
  void TaskFinish();

  // The running ones come first.
  std::vector<std::shared_ptr<Job>> jobs_;
  std::vector<std::function<void()>> onIdle_;
  double lastPump_ = 0;
  int holds_ = 0;
};

}  // namespace lanefall::inline resources
