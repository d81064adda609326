#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace lanefall::inline app {

// What the package folder lacks of what the game cannot start without, in one line: the folder itself, the
// list of its files, the templates of the first screens, or a template that is no XML. Nothing when all is
// there.
std::optional<std::string> MissingFromPackage(const std::filesystem::path& package);

// Why the game must not start with these settings, in one line for the terminal, before any window opens: its
// package is incomplete, another copy is running on its data folder, or the folder cannot be held for this
// copy alone. Nothing when it may.
std::optional<std::string> ReasonNotToStart(const Settings& settings);

// The line for a data folder that another copy holds.
std::string AlreadyRunning(const std::filesystem::path& data);

}  // namespace lanefall::inline app
