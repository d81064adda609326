#pragma once

#include <concepts>
#include <list>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/launch.h"
#include "core/singleton.h"
#include "core/tables/table_parser.h"

namespace lanefall::inline core {

void LogUnreadableTable(std::string_view name);
// The present text of the table has been read: it is the last good copy on the device.
void KeepGoodTable(std::string_view name);
// For a table whose present text cannot be read: the last good copy on the device, and the table as it
// shipped with the game.
const std::string* GoodTable(std::string_view name);
const std::string* ShippedTable(std::string_view name);

// A row of a keyed table: `Key()` gives its integer key.
template <class Row>
concept ITableItem = requires(const Row& row) {
  { row.Key() } -> std::convertible_to<int>;
};

// One configuration table, whose rows are found by their `Key()`. `Manager` is the deriving class, and names
// the text in `static std::string TableName()`.
//
// The table is read on first use. A manager first used before the configuration is loaded stays empty until
// `Reload`. Rows live until the game stops, even across a reload, so a pointer to one may be kept.
//
// A text that cannot be read, such as a damaged download, gives way to the last good copy on the device: the
// rows read under that name before in this run, else the last text that was read as this table, in this start
// or an earlier one, else the table as it shipped.
template <ITableItem Row, class Manager>
class TableManager : public Singleton<Manager> {
 public:
  TableManager() {
    if (Launch::Instance().isConfigFinish) Reload();
  }

  // Null when no row has the key. Of rows that share one the last is found; key 0 finds none.
  Row* GetItem(int key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
  }
  bool ContainsItem(int key) const { return byKey_.contains(key); }
  // The rows in file order, empty when the table could not be read.
  std::span<Row> TableData() const { return rows_; }
  std::span<Row> GetAllItem() const { return TableData(); }
  int GetAllCount() const { return static_cast<int>(rows_.size()); }

  void ClearAllItem() {
    rows_ = {};
    byKey_.clear();
  }

  // Reads the table again, under the name that it has now.
  void Reload() {
    ClearAllItem();
    const std::string name = Manager::TableName();
    auto rows = TableParser::Parse<Row>(name);
    if (rows) {
      KeepGoodTable(name);
    } else {
      rows = LastGoodCopy(name);
    }
    if (!rows) return LogUnreadableTable(name);
    rows_ = everRead_.emplace_back(std::move(*rows));
    lastGood_.insert_or_assign(name, rows_);
    for (Row& row : rows_) {
      if (row.Key() != 0) byKey_[row.Key()] = &row;
    }
  }

 private:
  std::optional<std::vector<Row>> LastGoodCopy(const std::string& name) {
    if (const auto kept = lastGood_.find(name); kept != lastGood_.end()) {
      return std::vector<Row>(kept->second.begin(), kept->second.end());
    }
    for (const std::string* (*copy)(std::string_view) : {GoodTable, ShippedTable}) {
      const std::string* text = copy(name);
      if (auto rows = text ? TableParser::ParseValue<Row>(*text) : std::nullopt) return rows;
    }
    return std::nullopt;
  }

  std::list<std::vector<Row>> everRead_;
  std::map<std::string, std::span<Row>> lastGood_;
  std::span<Row> rows_;
  std::unordered_map<int, Row*> byKey_;
};

// Whole tables of one row class, each read once and kept under the name of its text until the game stops.
template <ITableItem Row, class Manager>
class TableListManager : public Singleton<Manager> {
 public:
  // Null when the text cannot be read; the next call tries again.
  std::vector<Row>* Load(const std::string& table) {
    if (auto* rows = GetTable(table)) return rows;
    auto rows = TableParser::Parse<Row>(table);
    if (rows) return &(tables_[table] = std::move(*rows));
    LogUnreadableTable(table);
    return nullptr;
  }

  // Null unless it has been read.
  std::vector<Row>* GetTable(const std::string& table) {
    const auto found = tables_.find(table);
    return found == tables_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, std::vector<Row>> tables_;
};

}  // namespace lanefall::inline core
