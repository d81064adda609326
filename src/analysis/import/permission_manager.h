#pragma once

#include "core/singleton.h"
#include "platform/permissions.h"

namespace lanefall::inline analysis {

// The way into the device's music.
class PermissionManager : public MonoSingleton<PermissionManager> {
 public:
  // Has the music scanned, after asking for leave if there is none yet. A refusal opens the system's
  // settings. On iOS, which lists no files, the player picks a song in the system's own picker instead.
  void Request();

 private:
  void OnAnswer(const std::vector<PermissionState>& states);

  bool isAsking_ = false;
};

}  // namespace lanefall::inline analysis
