#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, with their bytes in a std::string. Nothing here throws, and any thread may call.
namespace lanefall::inline engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Creates or replaces a file, and its folders, so that a reader or a crash sees all of the old or all of the
// new. False when it could not, and then the old file is untouched.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a name that came from outside stays below the folder that it is joined to: not empty, not absolute,
// with no ".." part, backslash or control character.
bool IsSafeRelativePath(std::string_view path);

// The files in a folder and all its sub-folders, sorted. With `extensions` (lower case, as ".mp3"), only
// those that have one of them in any case. Hidden and unreadable folders are passed over.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             const std::vector<std::string_view>& extensions = {});

}  // namespace lanefall::inline engine
