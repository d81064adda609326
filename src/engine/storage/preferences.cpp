/*
 * Keeps the settings in a map in memory and carries each change over to a SQLite database.
 * Construction first moves aside what cannot be a usable database, then examines the log, and then
 * loads the map. Reads are answered from the map; a change alters the map and lists its key as
 * unstored. When the outermost Transaction ends, Store writes the listed keys together, and a
 * failure leaves them listed for the next attempt. Once unread_ is set, Store refuses to touch the
 * file for the rest of the run.
 */
#include "engine/storage/preferences.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

namespace lanefall::inline engine {
namespace fs = std::filesystem;
namespace {

using Access = PreferenceFile::Access;

// A folder that cannot be made is not reported here; opening the database in it then throws the
// Failure.
std::unique_ptr<PreferenceFile> OpenForWriting(const fs::path& file) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  return std::make_unique<PreferenceFile>(file, Access::ReadWrite);
}

// On an error file_size gives the largest number there is, so the size alone would make a missing
// file look full.
bool HasBytes(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) > 0 && !error;
}

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

}  // namespace

Preferences::Preferences(fs::path file) : path_(std::move(file)) {
  // The log and its index are the database's own: a link or a folder there is none of them.
  for (const char* part : {"-wal", "-shm"}) KeepKind(WithSuffix(path_, part), EntryKind::File);
  std::error_code error;
  // The status of the entry itself, so a link is seen as a link, even one that points to nothing.
  const fs::file_status status = fs::symlink_status(path_, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    LogError("The stored settings in {} are a folder, a link or another thing that is not a file",
             path_.string());
    SetAside();
  } else if (fs::exists(status) && fs::file_size(path_, error) == 0 && !error &&
             HasBytes(WithSuffix(path_, "-wal"))) {
    // A database is never empty once its first write is through; this one was cut short.
    LogError("The stored settings in {} are an empty file beside a log", path_.string());
    SetAside();
  } else {
    // An empty file alone is a first start that could write nothing, and held no save.
    CheckTheLog();
  }
  // SetAside sets unread_ when the rename fails, and what is still at the path must then not be
  // opened.
  if (!unread_) Read();
}

// Has to run before Read, because opening the database lets SQLite recover, and later reset, the
// log that is judged here.
void Preferences::CheckTheLog() {
  const fs::path log = WithSuffix(path_, "-wal");
  const std::optional<std::string> bytes = ReadOwnFile(log);
  if (!bytes || !LogLosesWrites(*bytes)) return;
  // The database reads what comes before the damage; the log is kept as it was, to be looked into.
  const fs::path aside = FreeAsideName();
  std::error_code error;
  fs::copy_file(path_, aside, error);
  if (!error && ReplaceFile(WithSuffix(aside, "-wal"), *bytes)) {
    LogError("The log of the stored settings {} is damaged and its last writes are lost; it was copied to {}",
             log.string(), aside.string());
    setAside_ = aside;
  }
}

void Preferences::Read() {
  std::vector<std::string> strange;
  try {
    file_ = OpenForWriting(path_);
    values_ = file_->ReadAll(strange);
  } catch (const PreferenceFile::Failure& failure) {
    // Closed before the file is renamed or read as a snapshot. With file_ null, Store opens a
    // database again at the next write.
    file_.reset();
    LogError("The stored settings in {} cannot be opened: {}", path_.string(), failure.what());
    if (failure.damaged) {
      SetAside();
    } else if (HasBytes(path_)) {
      LoadSnapshot();
    }
    return;
  }
  if (strange.empty()) return;
  LogError("The stored settings in {} hold values of no kind that the game writes, under {}", path_.string(),
           fmt::join(strange, ", "));
  CopyAside();
  // Once they are in the copy they go, so that the next start does not find them again.
  if (!setAside_) return;
  const Transaction together(*this);
  // These keys are not in values_, and Write deletes the row of a key that it finds no value for.
  for (const std::string& key : strange) MarkUnstored(key);
}

// The last attempt to store can still raise events, so the listeners are dropped first.
Preferences::~Preferences() {
  onWriteFailed.Clear();
  onCaughtUp.Clear();
  onDamageFound.Clear();
  Store();
}

// Tries ".damaged", then ".damaged2", ".damaged3" and so on. A failed check counts as a free name.
fs::path Preferences::FreeAsideName() const {
  std::error_code error;
  fs::path aside = WithSuffix(path_, ".damaged");
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = WithSuffix(path_, fmt::format(".damaged{}", copy));
  }
  return aside;
}

void Preferences::SetAside() {
  std::error_code error;
  const fs::path aside = FreeAsideName();
  fs::rename(path_, aside, error);
  if (error) {
    unread_ = true;
    return;
  }
  // The log has to follow its database: left behind, it would lie beside the new one begun at the
  // same path. Either part may be missing, so errors are passed over.
  for (const char* log : {"-wal", "-shm"}) fs::rename(WithSuffix(path_, log), WithSuffix(aside, log), error);
  LogError("The damaged settings were set aside as {}", aside.string());
  setAside_ = aside;
}

// What is set aside stays as it was found, and the game goes on with what it could read.
void Preferences::CopyAside() const {
  if (setAside_ || !file_) return;
  const fs::path aside = FreeAsideName();
  try {
    file_->CopyTo(aside);
    LogError("A copy of the damaged settings was set aside as {}", aside.string());
    setAside_ = aside;
  } catch (const PreferenceFile::Failure& failure) {
    LogError("The damaged settings cannot be copied to {}: {}", aside.string(), failure.what());
  }
}

void Preferences::ReportWrongType(std::string_view key, const Value& value) const {
  constexpr std::array<std::string_view, 3> kKinds = {"a whole number", "a decimal number", "a text"};
  if (std::ranges::find(wronglyTyped_, key) != wronglyTyped_.end()) return;
  wronglyTyped_.emplace_back(key);
  // The names in kKinds follow the order of the types in Value: a stored float has index 1, "a
  // decimal number".
  LogError("The stored setting {} in {} holds {}, which its record never stores", key, path_.string(),
           kKinds[value.index()]);
  if (setAside_) return;
  CopyAside();
  // Reached only when this call made the copy; setAside_ then stays set, which keeps the event to
  // once a run.
  if (setAside_) onDamageFound.Raise();
}

void Preferences::LoadSnapshot() {
  // A snapshot does not see the newest writes while they are still in the log.
  unread_ = HasBytes(WithSuffix(path_, "-wal"));
  try {
    std::vector<std::string> strange;
    values_ = PreferenceFile(path_, Access::Snapshot).ReadAll(strange);
  } catch (const PreferenceFile::Failure&) {
    unread_ = true;
  }
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  // Destroyed on return, after the map has changed, so Store sees the new value. Inside an outer
  // transaction the count only falls back to 1 and nothing is stored yet.
  const Transaction alone(*this);
  MarkUnstored(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  const Transaction alone(*this);
  // Before the erase, since `key` may be a view of the very key that the map holds.
  MarkUnstored(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  const Transaction together(*this);
  for (const auto& [key, value] : values_) MarkUnstored(key);
  values_.clear();
}

// Only the key is noted, once; its value is looked up when stored. Setting 5 and then 7 in one
// transaction writes just 7.
void Preferences::MarkUnstored(std::string_view key) {
  if (std::ranges::find(unstored_, key) == unstored_.end()) unstored_.emplace_back(key);
}

void Preferences::Store() {
  if (unstored_.empty()) return;
  try {
    // Thrown inside the try so that it is reported like a failed write, with noRoom false.
    if (unread_) throw PreferenceFile::Failure("the earlier settings could not be read", false);
    if (!file_) file_ = OpenForWriting(path_);
    file_->Write(unstored_, values_);
    unstored_.clear();
    if (std::exchange(failing_, false)) {
      LogInfo("The settings that could not be stored are now in {}", path_.string());
      onCaughtUp.Raise();
    }
  } catch (const PreferenceFile::Failure& failure) {
    // Updated on every failure, while the log line and the event come only with the first of a
    // run.
    wantsRoom_ = failure.noRoom;
    if (std::exchange(failing_, true)) return;
    LogError("The settings cannot be stored in {}: {}", path_.string(), failure.what());
    onWriteFailed.Raise(failure.what());
  }
}

void Preferences::StoreAgain() {
  // Storing in the middle of a transaction would split writes that belong together.
  if (transactions_ == 0) Store();
}

Preferences::Transaction::Transaction(Preferences& preferences) : preferences_(preferences) {
  ++preferences_.transactions_;
}

Preferences::Transaction::~Transaction() {
  if (--preferences_.transactions_ == 0) preferences_.Store();
}

}  // namespace lanefall::inline engine
