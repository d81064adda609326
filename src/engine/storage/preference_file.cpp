#include "engine/storage/preference_file.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>

#include <sqlite3.h>

#include "engine/net/url.h"

namespace lanefall::inline engine {
namespace {

constexpr int kLockWaitMs = 200;

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Nothing for a value of a kind that `Write` never stores: bytes, or a number beyond an int.
std::optional<Preferences::Value> ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 whole = sqlite3_column_int64(row, column);
      if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return {};
      return static_cast<int>(whole);
    }
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
      return NAN;  // how SQLite keeps one
    case SQLITE_TEXT:
      return TextColumn(row, column);
    default:
      return {};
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
  // A link at its name would have the game write its save outside the data folder.
  const int mode =
      SQLITE_OPEN_NOFOLLOW | (snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(address.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
  database_.reset(opened);
  // So that a failed write can be told from other failures.
  sqlite3_extended_result_codes(opened, 1);
  Check(status);
  CheckOwner();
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

// Before anything is written into it: another program's database must stay as it was.
void PreferenceFile::CheckOwner() {
  const Statement tables = Prepare("SELECT count(*) FROM sqlite_schema WHERE name <> 'preferences'");
  Check(sqlite3_step(tables.get()));
  if (sqlite3_column_int(tables.get(), 0) != 0) throw Failure("the database is another program's", true);
}

Preferences::Values PreferenceFile::ReadAll(std::vector<std::string>& strange) {
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextColumn(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  Preferences::Values values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextColumn(rows.get(), 0);
    if (auto value = ValueColumn(rows.get(), 1)) {
      values.emplace(std::move(key), std::move(*value));
    } else {
      strange.push_back(std::move(key));
    }
  }
  return values;
}

void PreferenceFile::CopyTo(const std::filesystem::path& file) {
  const Statement copy = Prepare("VACUUM INTO ?1");
  const std::string address = FileUrl(file);
  BindText(copy.get(), 1, address);
  Check(sqlite3_step(copy.get()));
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
  const int primary = status & 0xFF;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  // A damaged file and its log are left exactly as they were found.
  if (damaged) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite names a full disk as such only when the system says so of a write; a write refused for a size
  // limit, or a file that could not be made for want of room, are told by the kind of failure or the
  // system's error.
  const int cause = sqlite3_system_errno(database_.get());
  const bool noRoom = primary == SQLITE_FULL || status == SQLITE_IOERR_WRITE ||
                      ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
                       (cause == ENOSPC || cause == EDQUOT || cause == EFBIG));
  throw Failure(sqlite3_errstr(status), damaged, noRoom);
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

namespace {

// The layout of SQLite's write-ahead log: a header, then frames of a header and one page each.
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian) {
  const std::uint32_t big = BigEndian(bytes, at);
  return bigEndian ? big : __builtin_bswap32(big);
}

// The log's running checksum, carried on over `bytes`.
using Sums = std::array<std::uint32_t, 2>;
Sums Carry(Sums sums, std::string_view bytes, bool bigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sums[0] += Word(bytes, at, bigEndian) + sums[1];
    sums[1] += Word(bytes, at + 4, bigEndian) + sums[0];
  }
  return sums;
}

Sums StoredSums(std::string_view bytes, std::size_t at) {
  return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

bool FrameOfThisRunAt(std::string_view log, std::size_t at, std::string_view salts) {
  return at + kFrameHeader <= log.size() && log.substr(at + 8, 8) == salts;
}

}  // namespace

bool LogLosesWrites(std::string_view log) {
  if (log.size() < kLogHeader) return false;
  const std::uint32_t magic = BigEndian(log, 0);
  const std::uint32_t pageSize = BigEndian(log, 8);
  const bool sane =
      (magic & ~1u) == kLogMagic && pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  const bool bigEndian = magic & 1;
  // A log whose header cannot be read is passed over whole, whatever it holds.
  if (!sane || Carry({0, 0}, log.substr(0, 24), bigEndian) != StoredSums(log, 24)) {
    return log.size() > kLogHeader;
  }
  const std::string_view salts = log.substr(16, 8);
  // How often the log has started again from the top.
  const bool restarted = BigEndian(log, 12) > 0;
  Sums sums = StoredSums(log, 24);
  for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size();
       at += kFrameHeader + pageSize) {
    // Frames of an earlier run of the log are left behind it when it starts again from the top.
    if (log.substr(at + 8, 8) != salts) return false;
    const Sums expected =
        Carry(Carry(sums, log.substr(at, 8), bigEndian), log.substr(at + kFrameHeader, pageSize), bigEndian);
    sums = StoredSums(log, at + 16);
    // A frame is written as its header and then its page, and a kill between the two leaves the last frame
    // of a log that had started again from the top over an earlier run with that run's page. A log that
    // never started again has nothing under its end, and such a frame is damage. Otherwise what follows
    // tells whether it was the last of its run: a frame of this run after it means a finished write lost.
    if (expected != sums) return !restarted || FrameOfThisRunAt(log, at + kFrameHeader + pageSize, salts);
  }
  return false;
}

}  // namespace lanefall::inline engine
