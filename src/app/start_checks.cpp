#include "app/start_checks.h"

#include <fmt/format.h>

#include "core/const.h"
#include "engine/storage/folder_lock.h"
#include "platform/folders.h"

namespace lanefall::inline app {
namespace fs = std::filesystem;

std::optional<std::string> MissingFromPackage(const fs::path& package) {
  std::error_code error;
  if (!fs::is_directory(package, error))
    return fmt::format("the game's package folder {} is missing", package.string());
  // The list of files names the tables and the languages; the screens are built from the templates.
  for (const std::string_view needed :
       {std::string_view(Const::FILE_VERSION), std::string_view("templates/UIPrefabs/UIRoot.xml")}) {
    if (!fs::is_regular_file(package / needed, error)) {
      return fmt::format("the game's package folder {} has no {}", package.string(), needed);
    }
  }
  return std::nullopt;
}

std::string AlreadyRunning(const fs::path& data) {
  return fmt::format("the game is already running on the data folder {}", data.string());
}

std::optional<std::string> ReasonNotToStart(const Settings& settings) {
  const Folders folders(settings);
  if (auto missing = MissingFromPackage(folders.package)) return missing;
  try {
    // Let go at once: the game takes the folder for itself as it starts.
    const FolderLock probe(folders.data);
  } catch (const FolderLock::Busy&) {
    return AlreadyRunning(folders.data);
  }
  return std::nullopt;
}

}  // namespace lanefall::inline app
