/*
 * Keeps the results of bake jobs on disk, one file per recipe, so that a job runs again only when
 * its entry is missing or unreadable. A Recipe gathers a hash of each input and turns them into a
 * file name. Cache::Get looks for that file without a lock, which works because WriteOutput
 * renames a finished draft into place. On a miss it takes the lock of that key, looks once more,
 * and only then makes and stores the result.
 */
#include "bake/cache.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/bake_error.h"
#include "resources/version/version_text.h"

namespace lanefall::bake {
namespace {

// flock belongs to the opened file, and each FileLock opens it anew, so threads of one process
// hold each other off just as processes do. A `make` that asks for its own recipe again would wait
// for itself.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file)
      : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw BakeError(file, "cannot be written");
    flock(descriptor_, LOCK_EX);
  }
  ~FileLock() { close(descriptor_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_;
};

// An entry is a run of "length:bytes" fields, names and contents in turn, closed by a full stop.
constexpr std::string_view kEndMark = ".";

std::string Encode(const Files& files) {
  std::string entry;
  for (const auto& [name, bytes] : files)
    entry += fmt::format("{}:{}{}:{}", name.size(), name, bytes.size(), bytes);
  return entry.append(kEndMark);
}

std::optional<std::string> TakeField(std::string_view& entry) {
  size_t length = 0;
  const auto [colon, error] = std::from_chars(entry.data(), entry.data() + entry.size(), length);
  const size_t start = colon - entry.data() + 1;
  // `start` is tested first, since the subtraction would wrap if it lay past the end. "12:ab"
  // promises 12 bytes and has 2, so a cut-off entry is refused and made again.
  if (error != std::errc() || start > entry.size() || length > entry.size() - start) return std::nullopt;
  std::string field(entry.substr(start, length));
  entry.remove_prefix(start + length);
  return field;
}

std::optional<Files> ReadEntry(const std::filesystem::path& file) {
  if (!exists(file)) return std::nullopt;
  const std::string stored = ReadSource(file);
  Files files;
  for (std::string_view entry = stored; entry != kEndMark;) {
    auto name = TakeField(entry);
    auto bytes = TakeField(entry);
    if (!name || !bytes) return std::nullopt;
    files.emplace(std::move(*name), std::move(*bytes));
  }
  return files;
}

}  // namespace

Recipe::Recipe(std::string_view step, int version) : step_(fmt::format("{}-{}", step, version)) {}

Recipe& Recipe::Add(std::string_view bytes) {
  // Hashing each input by itself keeps "ab", "c" apart from "a", "bc".
  hashes_ += FileHash(bytes);
  return *this;
}

Recipe& Recipe::AddFile(const std::filesystem::path& file) {
  return Add(file.filename().string()).Add(ReadSource(file));
}

std::string Recipe::Key() const {
  std::string key = step_ + "-" + FileHash(hashes_);
  // The key is a file name, in which a slash would mean a folder.
  std::ranges::replace(key, '/', '_');
  return key;
}

Files Cache::Get(const Recipe& recipe, const std::function<Files()>& make) const {
  const std::filesystem::path file = folder_ / recipe.Key();
  if (auto kept = ReadEntry(file)) return std::move(*kept);

  create_directories(folder_);
  const FileLock lock(file.string() + ".lock");
  // Another job may have stored the result while this one waited for the lock.
  if (auto madeMeanwhile = ReadEntry(file)) return std::move(*madeMeanwhile);
  Files made = make();
  WriteOutput(file, Encode(made));
  return made;
}

}  // namespace lanefall::bake
