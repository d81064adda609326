#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace lanefall::inline engine {
namespace {

// The file that earlier versions of the game lock. It is never written, so that no file with data in it is
// held open.
constexpr std::string_view kLockFile = "lock";

enum class Taken { Yes, Busy, Failed };

// A lock of the open file, not of the process, so that a second holder in this same process is refused too.
Taken Lock(int descriptor) {
  while (FolderLock::lockCall(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Taken::Busy : Taken::Failed;
  }
  return Taken::Yes;
}

void Close(int& descriptor) {
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace

FolderLock::LockCall FolderLock::lockCall = ::flock;

// Not inherited, so that a process that this one starts does not keep the folder after it ends.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The folder itself, which nothing that lies in it can keep from being locked.
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    const int error = errno;
    // Where there is no folder, nothing can be written, by this copy or another.
    if (error == ENOENT || error == ENOTDIR) {
      LogWarning("{} cannot be made: {}", folder.string(), std::strerror(error));
      return;
    }
    throw std::runtime_error(fmt::format("{} cannot be opened: {}", folder.string(), std::strerror(error)));
  }
  if (const Taken taken = Lock(folder_); taken != Taken::Yes) {
    const int error = errno;
    Close(folder_);
    if (taken == Taken::Busy) throw Busy(folder);
    // Only another copy is a reason not to play; where nothing can be locked, it cannot be told.
    LogWarning("{} cannot be locked, and another copy of the game could run on it: {}", folder.string(),
               std::strerror(error));
    return;
  }

  // And the file, for an earlier version of the game that may be running on the same folder. Held, the
  // folder is ours to put right.
  const std::filesystem::path file = folder / kLockFile;
  KeepKind(file, EntryKind::File);
  file_ = OpenOwnFile(file, O_RDONLY | O_CREAT);
  if (file_ < 0) {
    LogWarning("{} cannot be opened: {}", file.string(), std::strerror(errno));
    return;
  }
  const Taken taken = Lock(file_);
  if (taken == Taken::Yes) return;
  const int error = errno;
  Close(file_);
  if (taken == Taken::Busy) {
    Close(folder_);
    throw Busy(folder);
  }
  LogWarning("{} cannot be locked: {}", file.string(), std::strerror(error));
}

FolderLock::Busy::Busy(std::filesystem::path held)
    : std::runtime_error(fmt::format("{} is held by another process", held.string())),
      folder(std::move(held)) {}

FolderLock::~FolderLock() {
  Close(file_);
  Close(folder_);
}

}  // namespace lanefall::inline engine
