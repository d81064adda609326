#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace CLI {
class App;
}

namespace lanefall::inline platform {

inline constexpr int kBadUsageStatus = 2;

struct ProgramInfo {
  std::string name;
  std::string description;
  // Whether settings.toml in the user's configuration folder is read when `--settings` names no other.
  bool readsUserSettings = true;
  // Adds the program's own options and sub-commands.
  std::function<void(CLI::App&)> addOptions;
};

// Lays the settings file, then each `--set KEY=VALUE`, over the program's defaults in `settings`.
// Gives the status to exit with when the program should not run: it has printed the help or an error.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                                   Settings& settings);

}  // namespace lanefall::inline platform
