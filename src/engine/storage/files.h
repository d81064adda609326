#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, with their bytes in a std::string. Nothing here throws, and any thread may call.
namespace lanefall::inline engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The game's own files in its data folder are opened without following a link at their name, and only when
// they are regular files: a link there would have the game write outside its folder, and a pipe would have it
// wait for good. With O_CREAT in `flags`, a link, pipe or other special file at the name is not one of ours
// and is removed (never what a link points to), and a regular file is made in its place; without, it is
// refused. A folder is always refused. The descriptor, or -1 with errno set.
int OpenOwnFile(const std::filesystem::path& file, int flags, unsigned mode = 0644);
// As `OpenOwnFile`, for a stream; `std::ios::out` creates. The stream is not open when refused.
std::ifstream OpenOwnInput(const std::filesystem::path& file, std::ios::openmode mode = std::ios::binary);
std::ofstream OpenOwnOutput(const std::filesystem::path& file, std::ios::openmode mode = std::ios::binary);
// As `ReadFile`, for one of the game's own files: nothing when a link or no regular file is at its name.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file);

// Creates or replaces a file, and its folders, so that a reader or a crash sees all of the old or all of the
// new. False when it could not, and then the old file is untouched. A link at its name is replaced, and what
// it pointed to is left as it was.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
// Removes the drafts of `ReplaceFile` that a process killed while it wrote them has left in a folder and all
// its sub-folders. Only while no other process may be replacing files there. The count removed.
int RemoveStaleDrafts(const std::filesystem::path& folder);

// Removes what the game never makes in a folder and all its sub-folders: links, to files or to folders, and
// pipes, sockets and devices; never what a link points to. The count removed.
int RemoveForeignEntries(const std::filesystem::path& folder);

// What one of the game's own names in its data folder must be.
enum class EntryKind { File, Folder };
// An entry of another kind at `path`, or a link, is not the game's own: it is removed, with all that a folder
// holds (never what a link points to), and a folder is made in place of a wrong folder. True when nothing of
// the wrong kind is left there.
bool KeepKind(const std::filesystem::path& path, EntryKind kind);

// Whether a name that came from outside stays below the folder that it is joined to: not empty, not absolute,
// with no ".." part, backslash or control character.
bool IsSafeRelativePath(std::string_view path);

// The files in a folder and all its sub-folders, sorted. With `extensions` (lower case, as ".mp3"), only
// those that have one of them in any case. Hidden and unreadable folders are passed over.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             const std::vector<std::string_view>& extensions = {});

}  // namespace lanefall::inline engine
