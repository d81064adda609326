/*
 * Reads and writes whole files for the bake and brings a folder in line with a set of files.
 * MirrorFolder first removes what is not wanted, then writes only the files whose bytes differ, so
 * unchanged files keep their times.
 */
#include "bake/files.h"

#include <fstream>
#include <vector>

#include <unistd.h>

#include "bake/bake_error.h"

namespace lanefall::bake {
namespace fs = std::filesystem;
namespace {

bool Holds(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  // The size is compared first, which spares reading most changed files; a missing file answers
  // false instead of throwing.
  return fs::file_size(file, error) == bytes.size() && !error && ReadSource(file) == bytes;
}

int RemoveAllBut(const fs::path& folder, const Files& files) {
  // Listed in full beforehand, so that removing does not disturb the walk.
  const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
  int removed = 0;
  // Backwards, so that a folder comes after what it holds.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->is_directory()) {
      // Emptied folders go too, but are not counted.
      if (fs::is_empty(*entry)) fs::remove(*entry);
    } else if (!files.contains(entry->path().lexically_relative(folder).generic_string())) {
      removed += fs::remove(*entry);
    }
  }
  return removed;
}

}  // namespace

std::string ReadSource(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw BakeError(file, error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw BakeError(file, "cannot be read");
  }
  return bytes;
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread's id keeps writers of the same file from sharing a draft. It lies in the same
  // folder, so the rename replaces the file at once.
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw BakeError(file, "cannot be written");
  }
  fs::rename(draft, file);
}

int MirrorFolder(const fs::path& folder, const Files& files) {
  fs::create_directories(folder);
  // Removing comes first, since an old file "a" would stand in the way of a new "a/b".
  int changed = RemoveAllBut(folder, files);
  for (const auto& [name, bytes] : files) {
    if (Holds(folder / name, bytes)) continue;
    WriteOutput(folder / name, bytes);
    ++changed;
  }
  return changed;
}

}  // namespace lanefall::bake
