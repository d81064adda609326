#pragma once

#include <string>

#include "engine/base/event.h"

namespace lanefall::inline resources {

// What this floor tells those above it, reached as Shared<ResourceEvents>().
struct ResourceEvents {
  // A text that is ready to show, and its seconds. The toast is black, in the default place, with alpha 0.4.
  Event<const std::string&, float> onToast;

  // For the analytics: "song_load_request", "song_load_success" and "song_load_fail" with the song's id...
  Event<int> onSongLoadRequest;
  Event<int> onSongLoadSuccess;
  Event<int, const std::string&> onSongLoadFail;
  // ...and "aws_request_result", with whether the download succeeded.
  Event<bool> onDownloadResult;
};

}  // namespace lanefall::inline resources
