#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lanefall::inline resources {

// How a request of the download queue ended.
struct DownResult {
  bool Succeeded() const { return error.empty(); }

  std::string error;
  // The answer to a plain request.
  std::string text;
  // Of a downloaded file.
  std::string hash;
  int size = 0;
};

using OnDownResult = std::function<void(const DownResult&)>;
using OnProgress = std::function<void(float)>;

// A request for the download queue.
struct DownTask {
  std::string url;
  // The path on the server, by which the analytics know a song.
  std::string path;
  // Where the answer is stored. Without one it is a plain request, whose answer is handed over as text.
  std::filesystem::path file;
  // What the file must hash to, if that is known.
  std::string hash;
  // Called once, ahead of the callers, however many have asked for the address.
  OnDownResult record;
};

}  // namespace lanefall::inline resources
