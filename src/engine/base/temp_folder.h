#pragma once

#include <filesystem>

namespace lanefall::inline engine {

// A new, empty folder that is removed with everything in it when this object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lanefall::inline engine
