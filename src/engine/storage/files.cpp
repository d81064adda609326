/*
 * Reads, writes and sweeps files in folders where a link, a pipe or a folder may stand in a file's
 * place. The functions with Own in their names go through OpenOnce, which accepts only a regular
 * file and refuses a link at the last step of the path; the streams are then opened on that same
 * file. ReplaceFile writes a draft beside the file and renames it, and RemoveStaleDrafts finds
 * drafts left behind by their names, so the two must agree on the pattern.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lanefall::inline engine {
namespace fs = std::filesystem;
namespace {

bool HasExtension(const fs::path& file, const std::vector<std::string_view>& extensions) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::find(extensions, extension) != extensions.end();
}

constexpr std::string_view kDraftEnd = ".new";

// The name `ReplaceFile` gives a draft: the file's, a thread's number and ".new".
bool IsDraftName(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return false;
  name.remove_suffix(kDraftEnd.size());
  // "save.json.412.new" leaves "save.json.412", whose last part is digits, so it is a draft.
  // "notes.new" has no number and ".412.new" no file name, so they are not.
  const std::size_t dot = name.rfind('.');
  if (dot == name.npos || dot == 0 || dot + 1 == name.size()) return false;
  return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

// Opened without waiting, so that a pipe is found out instead of waited on.
int OpenOnce(const fs::path& file, int flags, unsigned mode) {
  const int descriptor = open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (descriptor < 0) return -1;
  // Asks the descriptor, not the path, so the answer is about the file that was opened.
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool folder = S_ISDIR(status.st_mode);
    close(descriptor);
    // Set after close, which may change errno. ENXIO lets OpenOwnFile replace the entry, while
    // EISDIR makes it leave a folder alone.
    errno = folder ? EISDIR : ENXIO;
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

// A stream on the very file that was opened, through its descriptor's name.
template <class Stream>
Stream OpenStream(const fs::path& file, int flags, std::ios::openmode mode) {
  Stream stream;
  const int descriptor = OpenOwnFile(file, flags);
  if (descriptor < 0) {
    stream.setstate(std::ios::failbit);
    return stream;
  }
  // A standard stream cannot take over a descriptor, so it opens the file anew through /proc, and
  // the first descriptor is closed.
  stream.open(fmt::format("/proc/self/fd/{}", descriptor), mode);
  close(descriptor);
  return stream;
}

}  // namespace

int OpenOwnFile(const fs::path& file, int flags, unsigned mode) {
  const int descriptor = OpenOnce(file, flags, mode);
  // A link gives ELOOP, a pipe without a reader or a socket ENXIO.
  if (descriptor >= 0 || (flags & O_CREAT) == 0 || (errno != ELOOP && errno != ENXIO)) return descriptor;
  // Only a caller that may create the file gets this far. The link or pipe itself is removed, not
  // its target, and O_EXCL then refuses whatever has turned up at the name meanwhile.
  if (unlink(file.c_str()) != 0) return -1;
  return OpenOnce(file, flags | O_EXCL, mode);
}

std::ifstream OpenOwnInput(const fs::path& file, std::ios::openmode mode) {
  return OpenStream<std::ifstream>(file, O_RDONLY, mode | std::ios::in);
}

std::ofstream OpenOwnOutput(const fs::path& file, std::ios::openmode mode) {
  return OpenStream<std::ofstream>(file, O_WRONLY | O_CREAT, mode | std::ios::out);
}

std::optional<std::string> ReadOwnFile(const fs::path& file) {
  std::ifstream stream = OpenOwnInput(file);
  const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
  if (!stream || size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // Named after the thread, so that two writers of one file never share a draft.
  const fs::path draft = fmt::format("{}.{}.new", file.string(), gettid());
  std::ofstream stream = OpenOwnOutput(draft, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing writes out what is buffered, so only after it does the stream tell whether the writing
  // worked.
  stream.close();
  // The draft lies in the same folder, so the rename swaps it in as one step, and a reader finds
  // the old file or the whole new one.
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

namespace {

// Walks the folder without following a link, and removes each entry that is not wanted.
int RemoveEntries(const fs::path& folder, bool (*unwanted)(const fs::directory_entry&)) {
  int removed = 0;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  // `unwanted` has to refuse folders, as the walk could go on into one just removed. An error ends
  // the walk, and the count covers what was removed by then.
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code ignored;
    if (unwanted(*entry) && fs::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveStaleDrafts(const fs::path& folder) {
  return RemoveEntries(folder, [](const fs::directory_entry& entry) {
    std::error_code ignored;
    return !entry.is_directory(ignored) && IsDraftName(entry.path().filename().string());
  });
}

int RemoveForeignEntries(const fs::path& folder) {
  return RemoveEntries(folder, [](const fs::directory_entry& entry) {
    std::error_code error;
    // Looks at the link itself, so a link to a regular file is foreign too.
    const fs::file_status status = entry.symlink_status(error);
    return !error && !fs::is_directory(status) && !fs::is_regular_file(status);
  });
}

bool KeepKind(const fs::path& path, EntryKind kind) {
  std::error_code error;
  fs::file_status status = fs::symlink_status(path, error);
  const bool wanted = kind == EntryKind::Folder ? fs::is_directory(status) : fs::is_regular_file(status);
  // Takes a folder with all it holds when a file is wanted, but of a link only the link.
  if (fs::exists(status) && !wanted) fs::remove_all(path, error);
  if (kind == EntryKind::Folder) fs::create_directories(path, error);
  status = fs::symlink_status(path, error);
  return !fs::exists(status) ||
         (kind == EntryKind::Folder ? fs::is_directory(status) : fs::is_regular_file(status));
}

bool IsSafeRelativePath(std::string_view path) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; };
  if (path.empty() || path.front() == '/' || std::ranges::any_of(path, forbidden)) return false;
  const fs::path parts(path);
  // Compares whole parts, so "a..b" passes, while "a/../b" is refused though it stays inside.
  return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::vector<fs::path> ListFiles(const fs::path& folder, const std::vector<std::string_view>& extensions) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) {
      if (extensions.empty() || HasExtension(entry->path(), extensions)) files.push_back(entry->path());
    } else if (entry->path().filename().string().starts_with('.')) {
      // Hidden folders are not entered, but a hidden file in another folder can still be listed by
      // the branch above.
      entry.disable_recursion_pending();
    }
  }
  // The system gives entries in no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace lanefall::inline engine
