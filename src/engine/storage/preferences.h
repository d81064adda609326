#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/event.h"

namespace lanefall::inline engine {

class PreferenceFile;

// The stored key-value settings, reached as Shared<Preferences>().
//
// Reads come from memory. A write is in the database when the call returns, so it survives the process being
// killed. When the disk fails, the game goes on from memory, and the next write or `StoreAgain` that succeeds
// catches up.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Opens or creates the database. A damaged one is renamed, never deleted, and a new one is begun: a file
  // that is not a database, an empty one beside a log, another program's, or a folder or link in its place.
  // An empty file alone held no save: a first start left it, with no room to write. When only some of it
  // is lost (values of a kind never written, the last writes behind a damaged log) a copy is set aside as it
  // was, and the rest is kept.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  // A key that is missing, or that holds another type, gives the fallback. Another type is damage, as in
  // `FindAs`.
  int GetInt(std::string_view key, int fallback = 0) const { return FindAs<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return FindAs<float>(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return FindAs<std::string>(key, std::string(fallback));
  }
  const Value* Find(std::string_view key) const;
  // Null when nothing of that type is stored. A value of another type was not written by the reader's own
  // kind of record, so it is logged with its key, and the first of a run is reported as damage.
  template <class T>
  const T* FindAs(std::string_view key) const {
    const Value* value = Find(key);
    if (value && !std::holds_alternative<T>(*value)) ReportWrongType(key, *value);
    return std::get_if<T>(value);
  }
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The writes made during its life are stored together or not at all, as a price and what it bought.
  // They can be read at once. Transactions nest.
  class Transaction {
   public:
    explicit Transaction(Preferences& preferences);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Preferences& preferences_;
  };

  // Where a damaged database, or a copy of one, was put in this run, if there was one.
  const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }
  // Raised when damage is found after the start, once a run.
  mutable Event<> onDamageFound;
  // True while some write exists only in memory.
  bool Failing() const { return failing_; }
  // True while the last write failed for want of room on the disk, which the player can make. Not when the
  // database that is there could not be read, which no room brings back in this run.
  bool WantsRoom() const { return failing_ && wantsRoom_; }
  // Raised with the reason when writes begin to fail; not again until one has succeeded.
  Event<const std::string&> onWriteFailed;
  // Tries once more to store what exists only in memory, unless a transaction is under way.
  void StoreAgain();
  // Raised when what existed only in memory has been stored after all.
  Event<> onCaughtUp;

 private:
  template <class T>
  T FindAs(std::string_view key, T fallback) const {
    const T* value = FindAs<T>(key);
    return value ? *value : std::move(fallback);
  }
  // Reading is what finds it, so these answer to const readers too.
  void ReportWrongType(std::string_view key, const Value& value) const;
  void CheckTheLog();
  void Read();
  void LoadSnapshot();
  std::filesystem::path FreeAsideName() const;
  void SetAside();
  void CopyAside() const;
  void MarkUnstored(std::string_view key);
  void Store();

  std::filesystem::path path_;
  std::unique_ptr<PreferenceFile> file_;
  Values values_;
  std::vector<std::string> unstored_;
  mutable std::vector<std::string> wronglyTyped_;
  mutable std::optional<std::filesystem::path> setAside_;
  int transactions_ = 0;
  bool failing_ = false;
  bool wantsRoom_ = false;
  // A database is there that could not be read. What this run begins afresh must not be written over it.
  bool unread_ = false;
};

}  // namespace lanefall::inline engine
