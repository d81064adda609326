#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lanefall::inline engine {

// The SQLite database behind `Preferences`. Whatever fails throws a `Failure`.
class PreferenceFile {
 public:
  struct Failure : std::runtime_error {
    Failure(const char* reason, bool damaged, bool noRoom = false)
        : std::runtime_error(reason), damaged(damaged), noRoom(noRoom) {}
    // The file itself is at fault, not the disk.
    bool damaged;
    // The disk has no room for what was written.
    bool noRoom;
  };

  // A snapshot only reads, and needs no right to write in the file's folder.
  enum class Access { ReadWrite, Snapshot };

  PreferenceFile(const std::filesystem::path& file, Access access);

  // The values of every kind that `Write` stores. The keys of any other, which this program never wrote, are
  // added to `strange` and their values left out.
  Preferences::Values ReadAll(std::vector<std::string>& strange);
  // A whole copy, as it stands, in a new file.
  void CopyTo(const std::filesystem::path& file);
  // Stores the given keys of `values`, and deletes those that it lacks, in one transaction.
  void Write(std::span<const std::string> keys, const Preferences::Values& values);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void CheckOwner();
  int Check(int status);
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  void WriteOne(const std::string& key, const Preferences::Value* value);

  std::unique_ptr<sqlite3, Closer> database_;
  Statement put_;
  Statement erase_;
};

// Whether a write-ahead log holds a frame that the database will pass over although it belongs to the log's
// present run: a write that was finished and is lost. A log that only stops short, or whose last frame of the
// run is torn, as a kill leaves it, loses nothing that was finished.
bool LogLosesWrites(std::string_view log);

}  // namespace lanefall::inline engine
