#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File operations that never throw: one that fails logs why and answers false. Main thread only.
namespace lanefall::inline core::FileUtility {

using Path = std::filesystem::path;

// The data folder, or the folder of what ships with the game, with `relative` under it.
Path GetPersistentDataPath(const Path& relative = {});
Path GetStreamingAssetsFilePath(const Path& relative = {});
inline Path GetWritablePath(const Path& relative) { return GetPersistentDataPath(relative); }
// The data folder with a '/' at its end.
std::string GetPersistentPath();

// A path that is not absolute is taken under the data folder.
std::optional<std::string> LoadFile(const Path& file, bool isAbsolutePath);
void DeleteFile(const Path& file, bool isAbsolutePath);

// Creates the folders on the way. The file is either all new or untouched.
bool SafeWriteAllBytes(const Path& file, std::string_view bytes);
void CheckFileAndCreateDirWhenNeeded(const Path& file);
// Replaces the destination. A source that is missing leaves it alone, and is no failure.
bool SafeRenameFile(const Path& source, const Path& destination);
// Copies a file, or a folder with all in it.
bool SafeCopyFile(const Path& source, const Path& destination);
bool SafeDeleteFile(const Path& file);
bool DeleteDirectory(const Path& folder);

}  // namespace lanefall::inline core::FileUtility
