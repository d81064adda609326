#pragma once

#include <filesystem>

namespace lanefall::inline platform {

struct Settings;

// Where the game's files are, reached as Shared<Folders>(). Every path is absolute.
struct Folders {
  explicit Folders(const Settings& settings);

  // Kept between runs: the stored settings, the downloads, the journal.
  std::filesystem::path data;
  // What ships inside the application; read only.
  std::filesystem::path package;
  // What the embedded server serves.
  std::filesystem::path serverTree;
  std::filesystem::path music;
  std::filesystem::path pictures;
};

// The settings file in the user's configuration folder, which need not exist.
std::filesystem::path UserSettingsFile();

}  // namespace lanefall::inline platform
