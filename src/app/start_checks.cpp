#include "app/start_checks.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/const.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "platform/folders.h"
#include "resources/version/local_version.h"
#include "resources/version_mgr.h"

namespace lanefall::inline app {
namespace fs = std::filesystem;
namespace {

// The list of files names the tables and the languages; the start builds the root and these two windows
// before anything else can be shown.
constexpr std::string_view kNeeded[] = {Const::FILE_VERSION, "templates/UIPrefabs/UIRoot.xml",
                                        "templates/UIPrefabs/LoadingWnd.xml",
                                        "templates/UIPrefabs/MainWnd.xml"};

// Why a template is no XML, or nothing.
std::optional<std::string> TemplateFault(const fs::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return "it cannot be read";
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
  if (!result) {
    const auto line =
        1 + std::count(text->begin(),
                       text->begin() + std::clamp<std::ptrdiff_t>(result.offset, 0, std::ssize(*text)), '\n');
    return fmt::format("line {}: {}", line, result.description());
  }
  if (!document.document_element()) return "it holds no element";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MissingFromPackage(const fs::path& package) {
  std::error_code error;
  if (!fs::is_directory(package, error))
    return fmt::format("the game's package folder {} is missing", package.string());
  for (const std::string_view needed : kNeeded) {
    if (!fs::is_regular_file(package / needed, error)) {
      return fmt::format("the game's package folder {} has no {}", package.string(), needed);
    }
  }
  for (const fs::path& file : ListFiles(package / "templates", {".xml"})) {
    if (const auto fault = TemplateFault(file)) {
      return fmt::format("the game's package folder {} has a damaged {} ({})", package.string(),
                         file.lexically_relative(package).generic_string(), *fault);
    }
  }
  return std::nullopt;
}

void PrepareDataFolder(const fs::path& data, bool held) {
  const int drafts = held ? RemoveStaleDrafts(data) : 0;
  if (drafts > 0) LogInfo("{} drafts of earlier runs were removed", drafts);
  // The game makes no links and no pipes: one in a folder of its own would have it read or write outside, or
  // wait for good. What a link points to stays as it was.
  if (const int foreign = RemoveForeignEntries(data); foreign > 0)
    LogWarning("{} links or special files in the data folder were removed", foreign);
  // The save, its log and the lock see to their own names as they are opened, and the other files take the
  // place of a link or a pipe as they are written.
  const fs::path cache = data / LocalVersion::kFolder;
  if (!KeepKind(cache, EntryKind::Folder)) LogWarning("{} cannot be made a folder", cache.string());
  for (const std::string& file : LocalVersion::FileNames(VersionMgr::Instance().resGroup)) {
    KeepKind(cache / file, EntryKind::File);
  }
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
  } catch (const std::runtime_error& error) {
    // Unlocked, a second copy could run on the same save.
    return fmt::format("the data folder {} cannot be held for this copy alone: {}", folders.data.string(),
                       error.what());
  }
  return std::nullopt;
}

}  // namespace lanefall::inline app
