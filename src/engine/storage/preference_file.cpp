#include "engine/storage/preference_file.h"

#include <cmath>

#include <sqlite3.h>

#include "engine/net/url.h"

namespace lanefall::inline engine {
namespace {

constexpr int kLockWaitMs = 200;

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
      return NAN;  // how SQLite keeps one
    default:
      return TextColumn(row, column);
  }
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceFile::PreferenceFile(const std::filesystem::path& file, Access access) {
  const bool snapshot = access == Access::Snapshot;
  const std::string address = FileUrl(file) + (snapshot ? "?immutable=1" : "");
  const int mode = snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(address.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
  database_.reset(opened);
  Check(status);
  if (snapshot) return;

  sqlite3_busy_timeout(opened, kLockWaitMs);
  // NORMAL hands each commit to the system without waiting for the disk, which is enough to survive a kill.
  // The value column has no type, so that each value keeps its own.
  Execute(
      "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  put_ = Prepare("INSERT OR REPLACE INTO preferences VALUES (?1, ?2)");
  erase_ = Prepare("DELETE FROM preferences WHERE key = ?1");
}

Preferences::Values PreferenceFile::ReadAll() {
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextColumn(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  Preferences::Values values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(TextColumn(rows.get(), 0), ValueColumn(rows.get(), 1));
  }
  return values;
}

void PreferenceFile::Write(std::span<const std::string> keys, const Preferences::Values& values) {
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      WriteOne(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const Failure&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::WriteOne(const std::string& key, const Preferences::Value* value) {
  sqlite3_stmt* statement = value ? put_.get() : erase_.get();
  BindText(statement, 1, key);
  if (const auto* whole = std::get_if<int>(value)) sqlite3_bind_int(statement, 2, *whole);
  if (const auto* real = std::get_if<float>(value)) sqlite3_bind_double(statement, 2, *real);
  if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
  const int status = sqlite3_step(statement);
  sqlite3_reset(statement);
  Check(status);
}

int PreferenceFile::Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  // A damaged file and its log are left exactly as they were found.
  if (damaged) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw Failure(sqlite3_errstr(status), damaged);
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

}  // namespace lanefall::inline engine
