/*
 * Writes the files into a zip inside a temporary folder, reads that zip back as a string, and lets
 * the folder go when the function returns.
 */
#include "bake/packing.h"

#include <ctime>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "engine/base/temp_folder.h"

namespace lanefall::bake {
namespace {

// An archive records local time, so one local date gives the same bytes in every time zone.
std::time_t FixedDate() {
  // Noon on 1 January 2000: years count from 1900 and the unset month is 0. The -1 has mktime work
  // out daylight saving itself.
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

}  // namespace

std::string PackArchive(const Files& files) {
  const TempFolder folder;
  const auto path = folder.Path() / "archive";
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE, nullptr),
                                                         zip_discard);
  if (!archive) throw std::runtime_error("cannot create " + path.string());
  for (const auto& [name, bytes] : files) {
    // The source only points at `bytes`, and libzip reads them in zip_close, so `files` must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when adding succeeds.
      zip_source_free(source);
      throw std::runtime_error(name + ": " + zip_strerror(archive.get()));
    }
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, FixedDate(), 0);
  }
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  archive.release();  // Closing freed it.
  return ReadSource(path);
}

}  // namespace lanefall::bake
