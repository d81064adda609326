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

// Puts right what a kill or another program left in the data folder: drafts of files that were being
// replaced, once this copy holds the folder (`held`), since another copy's drafts may be on their way; and
// entries of the wrong kind at the game's own names (a file where its version cache's folder must stand, a
// folder or link in place of one of its lists), which are removed and made again.
void PrepareDataFolder(const std::filesystem::path& data, bool held);

// The line for a data folder that another copy holds.
std::string AlreadyRunning(const std::filesystem::path& data);

}  // namespace lanefall::inline app
