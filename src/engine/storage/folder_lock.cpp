#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace lanefall::inline engine {

// The lock is on a file of its own, which is never written, so that no file with data in it is held open.
constexpr std::string_view kLockFile = "lock";

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / kLockFile;
  // Not inherited, so that a process that this one starts does not keep the folder after it ends.
  descriptor_ = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // Where nothing can be written, no other holder can write either.
  if (descriptor_ < 0) {
    LogWarning("{} cannot be opened: {}", file.string(), std::strerror(errno));
    return;
  }
  // A lock of the open file, not of the process, so that a second holder in this same process is refused too.
  while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    close(std::exchange(descriptor_, -1));
    if (error == EWOULDBLOCK) throw Busy(folder);
    LogWarning("{} cannot be locked: {}", file.string(), std::strerror(error));
    return;
  }
}

FolderLock::Busy::Busy(std::filesystem::path held)
    : std::runtime_error(fmt::format("{} is held by another process", held.string())),
      folder(std::move(held)) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace lanefall::inline engine
