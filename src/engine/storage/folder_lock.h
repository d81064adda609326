#pragma once

#include <filesystem>
#include <stdexcept>

namespace lanefall::inline engine {

// Holds a folder for this process alone, as long as it lives. The system lets go of it when the process ends
// in any way, a kill included, so a crash never leaves the folder locked.
class FolderLock {
 public:
  // Another holder of the same folder, in this process or another.
  struct Busy : std::runtime_error {
    explicit Busy(std::filesystem::path folder);
    std::filesystem::path folder;
  };

  // Creates the folder when it is missing. Throws `Busy` when the folder is held, and a std::runtime_error
  // when it is there but cannot be opened. A folder on a file system without locks (some network mounts
  // answer so) is played unheld, with a warning. Whatever lies in the folder, a file or folder named "lock"
  // among them, cannot keep it from being held; a folder, link or pipe at "lock" is made a file again. A
  // folder that cannot be made at all needs no holding, since nothing can be written in it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the folder is this process's alone: not where it could not be made or locked.
  bool Held() const { return folder_ >= 0; }

  // How a descriptor is locked, as `flock` does; a test puts a file system without locks in its place.
  using LockCall = int (*)(int descriptor, int operation);
  static LockCall lockCall;

 private:
  int folder_ = -1;
  int file_ = -1;
};

}  // namespace lanefall::inline engine
