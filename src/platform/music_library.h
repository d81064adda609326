#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace lanefall::inline platform {

// The player's own music, reached as Shared<MusicLibrary>().
class MusicLibrary {
 public:
  virtual ~MusicLibrary() = default;

  // Android: the MP3 files on the device.
  virtual std::vector<std::filesystem::path> Scan() = 0;
  // iOS: the player picks one song, which is exported to a file. The answer is that file's path, or empty
  // when the player gave up; it is dropped if `owner` has ended.
  virtual void ExportSong(const Object* owner, std::function<void(const std::string& path)> answer) = 0;
};

}  // namespace lanefall::inline platform
