#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "resources/download/down_task.h"

namespace lanefall::inline engine {
class WebRequest;
}

namespace lanefall::inline resources {

// Streams the answer to one request into "<file>.temp", going on where an earlier one stopped. The file takes
// its own name only when it is whole. The temporary file outlives a broken transfer, but not one that is
// known to be wrong.
class DownloadTaskHandler {
 public:
  // Sets the request up; it must not have been sent.
  DownloadTaskHandler(std::filesystem::path file, WebRequest& request);

  // Of the whole file, from 0 to 1.
  float Progress() const;
  // Both 0 until they are known. The speed is that of the last second, in kilobytes a second.
  std::uint64_t FileSize() const { return totalFileSize_.value_or(0); }
  double Speed() const;
  // Call it when the request is done. An empty `hash` is not checked.
  DownResult Finish(std::string_view hash);

  // The headers have come, and the file is open.
  Event<> StartDownloadEvent;

 private:
  void OnHeaders();
  bool OnData(std::string_view data);
  void FailToWrite();
  void MeasureSpeed();
  DownResult Commit(std::string_view hash);
  DownResult Discard(std::string error);

  std::filesystem::path file_;
  std::filesystem::path temp_;
  WebRequest& request_;
  std::ofstream stream_;
  std::uint64_t curFileSize_ = 0;
  std::optional<std::uint64_t> totalFileSize_;
  double lastTime_ = 0;
  std::uint64_t lastDataSize_ = 0;
  double bytesPerSecond_ = 0;
  // Why the answer is not being written.
  std::string refusal_;
  bool writeFailed_ = false;
};

}  // namespace lanefall::inline resources
