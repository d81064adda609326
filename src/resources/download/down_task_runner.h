#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/web_request.h"
#include "resources/download/down_task.h"
#include "resources/download/download_task_handler.h"

namespace lanefall::inline resources {

// A task whose request is under way. A request that stalls is made again, and goes on where it stopped.
class DownTaskRunner {
 public:
  // This long without a new byte is a stall; the last try's stall ends the task.
  static constexpr double kStallSeconds = 5;
  static constexpr int kTries = 3;

  // Sends the request. The task must outlive the runner.
  explicit DownTaskRunner(const DownTask& task);

  void Update(double seconds);
  bool IsDone() const { return request_->IsDone(); }
  bool HasFailed() const { return IsDone() && !request_->Succeeded(); }
  float Progress() const { return handler_ ? handler_->Progress() : request_->Progress(); }
  // Call it once, when the runner is done.
  DownResult Finish();

 private:
  void Send();

  const DownTask& task_;
  std::unique_ptr<DownloadTaskHandler> handler_;
  std::unique_ptr<WebRequest> request_;  // After the handler that it calls, so that it ends first.
  std::uint64_t bytesSeen_ = 0;
  double quietSeconds_ = 0;
  int triesLeft_ = kTries;
};

}  // namespace lanefall::inline resources
