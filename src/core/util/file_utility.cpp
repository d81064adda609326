/*
 * Places relative paths under the game's folders and calls std::filesystem in its error_code
 * forms, so that failures come back as values. LoadFile and DeleteFile pass their argument through
 * Resolve first; the Safe functions and DeleteDirectory take paths as given. Succeeded is the
 * shared way for renaming and deleting to log and answer.
 */
#include "core/util/file_utility.h"

#include <cstring>

#include "core/game_log.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "platform/folders.h"

namespace lanefall::inline core::FileUtility {
namespace {

namespace fs = std::filesystem;

// Joining a path that has a root would drop the folder, so the root is cut off first: /a.txt under
// /data becomes /data/a.txt. An empty path returns the folder unchanged, without the separator
// that joining would append.
Path Under(const Path& folder, const Path& relative) {
  return relative.empty() ? folder : folder / relative.relative_path();
}

Path Resolve(const Path& file, bool isAbsolutePath) { return isAbsolutePath ? file : GetWritablePath(file); }

bool Succeeded(std::string_view operation, const Path& path, const std::error_code& error) {
  if (error) GameLog::Error("{} failed! path = {} with err: {}", operation, path.string(), error.message());
  return !error;
}

}  // namespace

Path GetPersistentDataPath(const Path& relative) { return Under(Shared<Folders>().data, relative); }
Path GetStreamingAssetsFilePath(const Path& relative) { return Under(Shared<Folders>().package, relative); }
std::string GetPersistentPath() { return GetPersistentDataPath().string() + '/'; }

std::optional<std::string> LoadFile(const Path& file, bool isAbsolutePath) {
  if (file.empty()) return {};
  return ReadFile(Resolve(file, isAbsolutePath));
}

void DeleteFile(const Path& file, bool isAbsolutePath) {
  // An empty name would resolve to the data folder itself, so it has to stop here.
  if (!file.empty()) SafeDeleteFile(Resolve(file, isAbsolutePath));
}

bool SafeWriteAllBytes(const Path& file, std::string_view bytes) {
  if (file.empty()) return false;
  if (ReplaceFile(file, bytes)) return true;
  GameLog::Error("SafeWriteAllBytes failed! path = {} with err = {}", file.string(), std::strerror(errno));
  return false;
}

void CheckFileAndCreateDirWhenNeeded(const Path& file) {
  // A failure shows when the file is written.
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
}

bool SafeRenameFile(const Path& source, const Path& destination) {
  if (source.empty()) return false;
  std::error_code error;
  // For a missing source, exists leaves no error and the answer is true; a source whose status
  // cannot be determined keeps its error and is logged.
  if (fs::exists(source, error)) fs::rename(source, destination, error);
  return Succeeded("SafeRenameFile", source, error);
}

bool SafeCopyFile(const Path& source, const Path& destination) {
  // Copying creates the destination folder itself but not the folders above it.
  CheckFileAndCreateDirWhenNeeded(destination);
  std::error_code error;
  fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) {
    GameLog::Error("SafeCopyFile failed! formFile = {}, toFile = {}, with err = {}", source.string(),
                   destination.string(), error.message());
  }
  return !error;
}

bool SafeDeleteFile(const Path& file) {
  std::error_code error;
  // Removing a file that is already gone sets no error, so that also answers true.
  fs::remove(file, error);
  return Succeeded("SafeDeleteFile", file, error);
}

bool DeleteDirectory(const Path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  return Succeeded("SafeDeleteDir", folder, error);
}

}  // namespace lanefall::inline core::FileUtility
