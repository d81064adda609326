#include "engine/storage/preferences.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/preference_file.h"

namespace lanefall::inline engine {
namespace fs = std::filesystem;
namespace {

using Access = PreferenceFile::Access;

std::unique_ptr<PreferenceFile> OpenForWriting(const fs::path& file) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  return std::make_unique<PreferenceFile>(file, Access::ReadWrite);
}

bool HasBytes(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) > 0 && !error;
}

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

}  // namespace

Preferences::Preferences(fs::path file) : path_(std::move(file)) {
  try {
    file_ = OpenForWriting(path_);
    values_ = file_->ReadAll();
  } catch (const PreferenceFile::Failure& failure) {
    file_.reset();
    LogError("The stored settings in {} cannot be opened: {}", path_.string(), failure.what());
    if (failure.damaged) {
      SetAside();
    } else if (HasBytes(path_)) {
      LoadSnapshot();
    }
  }
}

Preferences::~Preferences() {
  onWriteFailed.Clear();
  Store();
}

void Preferences::SetAside() {
  std::error_code error;
  fs::path aside = WithSuffix(path_, ".damaged");
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = WithSuffix(path_, fmt::format(".damaged{}", copy));
  }
  fs::rename(path_, aside, error);
  if (error) {
    unread_ = true;
    return;
  }
  for (const char* log : {"-wal", "-shm"}) fs::rename(WithSuffix(path_, log), WithSuffix(aside, log), error);
  LogError("The damaged settings were set aside as {}", aside.string());
  setAside_ = aside;
}

void Preferences::LoadSnapshot() {
  // A snapshot does not see the newest writes while they are still in the log.
  unread_ = HasBytes(WithSuffix(path_, "-wal"));
  try {
    values_ = PreferenceFile(path_, Access::Snapshot).ReadAll();
  } catch (const PreferenceFile::Failure&) {
    unread_ = true;
  }
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  const Transaction alone(*this);
  MarkUnstored(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  const Transaction alone(*this);
  MarkUnstored(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  const Transaction together(*this);
  for (const auto& [key, value] : values_) MarkUnstored(key);
  values_.clear();
}

void Preferences::DeleteAllForNextStart() {
  DeleteAll();
  sealed_ = true;
}

// The deletions that came before a seal are still stored, also those that wait for a transaction to end.
void Preferences::MarkUnstored(std::string_view key) {
  if (sealed_) return;
  if (std::ranges::find(unstored_, key) == unstored_.end()) unstored_.emplace_back(key);
}

void Preferences::Store() {
  if (unstored_.empty()) return;
  try {
    if (unread_) throw PreferenceFile::Failure("the earlier settings could not be read", false);
    if (!file_) file_ = OpenForWriting(path_);
    file_->Write(unstored_, values_);
    unstored_.clear();
    failing_ = false;
  } catch (const PreferenceFile::Failure& failure) {
    if (std::exchange(failing_, true)) return;
    LogError("The settings cannot be stored in {}: {}", path_.string(), failure.what());
    onWriteFailed.Raise(failure.what());
  }
}

Preferences::Transaction::Transaction(Preferences& preferences) : preferences_(preferences) {
  ++preferences_.transactions_;
}

Preferences::Transaction::~Transaction() {
  if (--preferences_.transactions_ == 0) preferences_.Store();
}

}  // namespace lanefall::inline engine
