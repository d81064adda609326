#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/web_request.h"
#include "resources/download/down_task.h"
#include "resources/download/download_task_handler.h"

namespace lanefall::inline resources {

// A task whose request is under way. A request that stalls is made again, and goes on where it stopped; one
// whose answer belongs to another part of the file is made again from the first byte. A task that takes
// longer than its size warrants, as from a server that trickles, is given up.
class DownTaskRunner {
 public:
  // This long without a new byte is a stall; the last try's stall ends the task.
  static constexpr double kStallSeconds = 5;
  static constexpr int kTries = 3;
  // Any task may take this long, and a download as long again as its file takes at the slowest link that a
  // player would wait for.
  static constexpr double kLeastSeconds = 20;
  static constexpr double kSlowestBytesPerSecond = 32 << 10;
  // A plain request's answer, a list of files, is held in memory; a longer one is not a list of ours.
  static constexpr size_t kLongestAnswer = 4 << 20;

  // Sends the request. The task must outlive the runner.
  explicit DownTaskRunner(const DownTask& task);

  void Update(double seconds);
  bool IsDone() const { return result_.has_value(); }
  bool HasFailed() const { return IsDone() && !result_->Succeeded(); }
  float Progress() const { return handler_ ? handler_->DownloadProgress() : www_->Progress(); }
  // The seconds that the task may take, as far as its size is known.
  double TimeLimit() const;
  // Call it once, when the runner is done.
  DownResult Finish();
  // Ends the request. What it fetched stays for a later one.
  void Abort();
  // Deletes what the task has fetched.
  void CleanTemp();

 private:
  void Send();
  void TakeAnswer();
  void TakeSaved();
  void Conclude(DownResult result);
  void GiveUp(std::string why);

  const DownTask& task_;
  std::unique_ptr<DownloadTaskHandler> handler_;
  std::unique_ptr<WebRequest> www_;  // After the handler that it calls, so that it ends first.
  std::optional<DownResult> result_;
  // The answer to a plain request, so far.
  std::string text_;
  bool tooLong_ = false;
  std::uint64_t bytesSeen_ = 0;
  double quietSeconds_ = 0;
  double seconds_ = 0;
  int mCounter_ = kTries;
  // The finished file is being stored.
  bool saving_ = false;
};

}  // namespace lanefall::inline resources
