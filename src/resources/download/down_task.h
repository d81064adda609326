#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/problems.h"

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
  // The answer came but could not be written for want of room on the device.
  bool noRoom = false;
  // The server holds another copy of the file than the one that the device's list names: a release newer or
  // older than the list, or wrong bytes.
  bool otherCopy = false;
  // The answer to a plain request was longer than any list of ours can be.
  bool tooLong = false;
};

using OnDownResult = std::function<void(const DownResult&)>;
using OnProgress = std::function<void(float)>;

// A request for the download queue, and those who wait for its answer.
struct DownTask {
  // Everyone who asks for the address is answered, in the order they asked.
  void AddLoadListener(OnDownResult onload) {
    if (onload) onLoad.push_back(std::move(onload));
  }
  void AddProgressListener(resources::OnProgress progress) {
    if (progress) onProgress.push_back(std::move(progress));
  }

  // Tell those who wait how far the request has come, and how it ended. A listener that fails is reported,
  // and the others are still told.
  void OnProgress(float progress) const {
    // A copy, since a listener may ask for the same address again.
    for (const resources::OnProgress& listener : std::vector(onProgress))
      Guarded([&] { listener(progress); });
  }
  void OnLoad(const DownResult& result) const {
    if (record) Guarded([&] { record(result); });
    for (const OnDownResult& onload : onLoad) Guarded([&] { onload(result); });
  }

  std::string url;
  // The path on the server, by which the analytics know a song.
  std::string path;
  // Where the answer is stored. Without one it is a plain request, whose answer is handed over as text.
  std::filesystem::path file;
  // What the file must be, as the device's list gives it: empty and 0 where the list does not know.
  std::string hash;
  int size = 0;
  // Called once, ahead of the listeners, however many have asked for the address.
  OnDownResult record;

  std::vector<OnDownResult> onLoad;
  std::vector<resources::OnProgress> onProgress;
};

}  // namespace lanefall::inline resources
