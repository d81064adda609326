#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/storage/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lanefall::inline engine {

// The SQLite database behind `Preferences`. Whatever fails throws a `Failure`.
class PreferenceFile {
 public:
  struct Failure : std::runtime_error {
    Failure(const char* reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}
    // The file itself is at fault, not the disk.
    bool damaged;
  };

  // A snapshot only reads, and needs no right to write in the file's folder.
  enum class Access { ReadWrite, Snapshot };

  PreferenceFile(const std::filesystem::path& file, Access access);

  Preferences::Values ReadAll();
  // Stores the given keys of `values`, and deletes those that it lacks, in one transaction.
  void Write(std::span<const std::string> keys, const Preferences::Values& values);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  int Check(int status);
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  void WriteOne(const std::string& key, const Preferences::Value* value);

  std::unique_ptr<sqlite3, Closer> database_;
  Statement put_;
  Statement erase_;
};

}  // namespace lanefall::inline engine
