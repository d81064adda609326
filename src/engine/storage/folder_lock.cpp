#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace lanefall::inline engine {

// The lock is on a file of its own, which is never written, so that no file with data in it is held open.
constexpr std::string_view kLockFile = "lock";

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / kLockFile;
  // Not inherited, so that a process that this one starts does not keep the folder after it ends.
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) {
    throw std::runtime_error(fmt::format("{} cannot be opened: {}", file.string(), std::strerror(errno)));
  }
  // A lock of the open file, not of the process, so that a second holder in this same process is refused too.
  while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    close(descriptor_);
    if (error == EWOULDBLOCK) throw Busy(folder);
    throw std::runtime_error(fmt::format("{} cannot be locked: {}", file.string(), std::strerror(error)));
  }
}

FolderLock::Busy::Busy(std::filesystem::path held)
    : std::runtime_error(fmt::format("{} is held by another process", held.string())),
      folder(std::move(held)) {}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace lanefall::inline engine
