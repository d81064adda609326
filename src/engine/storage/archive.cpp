/*
 * Reads zip archives through libzip, from a file or from bytes in memory. Open and FromBytes hand
 * out an archive only when zip_ is open, so the other methods use it unchecked. Bytes in memory
 * stay in bytes_, which libzip reads from for as long as the archive lives.
 */
#include "engine/storage/archive.h"

#include <array>

#include <zip.h>

#include "engine/base/log.h"

namespace lanefall::inline engine {
namespace {

// Far more than any entry of ours: a downloaded archive must not be able to fill the memory.
constexpr std::size_t kLargestEntry = 256 << 20;

}  // namespace

Archive::Archive(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

Archive::~Archive() {
  if (zip_) zip_discard(zip_);
}

std::unique_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
  std::unique_ptr<Archive> archive(new Archive(file.string(), {}));
  archive->zip_ = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  if (archive->zip_) return archive;
  LogError("The archive {} is missing or broken", archive->name_);
  return nullptr;
}

std::unique_ptr<Archive> Archive::FromBytes(std::string name, std::string bytes) {
  std::unique_ptr<Archive> archive(new Archive(std::move(name), std::move(bytes)));
  // The 0 leaves the buffer ours, so the pointer has to come from the member and not from the
  // argument, which has been moved from.
  zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, nullptr);
  if (!archive->bytes_.empty()) archive->zip_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (archive->zip_) return archive;
  // Opening takes over the source only when it succeeds; here it is still ours to free.
  zip_source_free(source);
  LogError("The archive {} is broken", archive->name_);
  return nullptr;
}

std::vector<std::string> Archive::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip_, 0); ++index) {
    const char* name = zip_get_name(zip_, index, 0);
    // A name that ends in a slash is a folder.
    if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
  }
  return names;
}

bool Archive::Contains(std::string_view entry) const {
  return zip_name_locate(zip_, std::string(entry).c_str(), 0) >= 0;
}

std::optional<std::string> Archive::Read(std::string_view entry) const {
  if (!Contains(entry)) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen(zip_, std::string(entry).c_str(), 0), &zip_fclose);
  std::string bytes;
  std::array<char, 1 << 16> piece;
  // Counts the bytes that really come out. An entry of exactly 256 MiB passes, since one more read
  // finds its end; a larger one stops at most one piece past the limit.
  while (file && bytes.size() <= kLargestEntry) {
    // The read that finds the end is the one that compares the checksum.
    const zip_int64_t size = zip_fread(file.get(), piece.data(), piece.size());
    if (size == 0) return bytes;
    if (size < 0) break;
    bytes.append(piece.data(), size);
  }
  LogError("{} in the archive {} is damaged", entry, name_);
  return std::nullopt;
}

}  // namespace lanefall::inline engine
