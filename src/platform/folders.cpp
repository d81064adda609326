/*
 * Works out the game's folders from the settings, with the XDG variables, the desktop's list of
 * user folders and the program's own location to fall back on. The helpers build on each other:
 * the list is sought in the configuration folder, which may in turn depend on the home folder.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <fstream>

#include "platform/settings.h"

namespace lanefall::inline platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kGameFolder = "lanefall";

fs::path FromEnvironment(const char* variable, fs::path fallback) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : fallback;
}

fs::path Home() { return FromEnvironment("HOME", "."); }
fs::path ConfigHome() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config"); }
fs::path DataHome() { return FromEnvironment("XDG_DATA_HOME", Home() / ".local/share"); }

// The desktop names these in the user's language, in lines such as XDG_MUSIC_DIR="$HOME/Musik".
fs::path UserFolder(const std::string& variable, std::string_view usualName) {
  constexpr std::string_view kHome = "$HOME/";
  const std::string start = variable + "=\"";
  std::ifstream list(ConfigHome() / "user-dirs.dirs");
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with(start)) continue;
    // For XDG_MUSIC_DIR="$HOME/Musik" the start is 15 characters and the last quote is at 26,
    // which leaves the 11 of $HOME/Musik. Without a closing quote the length wraps round to npos,
    // and the rest of the line is taken.
    const std::string folder = line.substr(start.size(), line.rfind('"') - start.size());
    // The home folder itself is the desktop's way of saying that there is none.
    if (folder == kHome) break;
    return folder.starts_with(kHome) ? Home() / folder.substr(kHome.size()) : fs::path(folder);
  }
  return Home() / usualName;
}

fs::path ProgramFolder() {
  std::error_code ignored;
  // If the link cannot be read the path is empty, and the folders built on it fall under the
  // working directory.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path Choose(const fs::path& setting, const fs::path& usual) {
  std::error_code ignored;
  // Relative settings are fixed against the working directory of this moment, so a later change of
  // directory does not move them.
  return fs::absolute(setting.empty() ? usual : setting, ignored);
}

}  // namespace

Folders::Folders(const Settings& settings)
    : data(Choose(settings.data, DataHome() / kGameFolder)),
      package(Choose(settings.package, ProgramFolder() / "package")),
      serverTree(Choose(settings.serverTree, ProgramFolder() / "server")),
      music(Choose(settings.device.music, UserFolder("XDG_MUSIC_DIR", "Music"))),
      pictures(Choose(settings.device.pictures, UserFolder("XDG_PICTURES_DIR", "Pictures"))) {}

fs::path UserSettingsFile() { return ConfigHome() / kGameFolder / "settings.toml"; }

}  // namespace lanefall::inline platform
