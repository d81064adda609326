#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/columns.h"

namespace lanefall::inline core {

// Reads the one text format of tables, charts and the language file: lines of tab-separated cells, the first
// with titles for people, the second with the names of the columns, then one row a line.
//
// Empty lines are dropped. An empty cell leaves the field's default, and a column that the row class does not
// have is skipped. A cell that does not convert fails the whole text, with its row and column in the log.
class TableParser {
 public:
  // The rows of a text that is already loaded, by its name.
  template <class Row>
  static std::optional<std::vector<Row>> Parse(std::string_view name) {
    return Collect<Row>(ReadNamed, name);
  }

  // The rows of a text in hand.
  template <class Row>
  static std::optional<std::vector<Row>> ParseValue(std::string_view text) {
    return Collect<Row>(ReadValue, text);
  }

  // The cells of a text as they stand, by column and then by line, with doubled quotes collapsed.
  static std::vector<std::vector<std::string>> ParseTable(std::string_view name);
  static std::vector<std::string> ParseLine(std::string_view line);

 private:
  // Appends a fresh row and describes it.
  using AddRow = std::function<void(Columns&)>;

  static bool ReadNamed(std::string_view name, const AddRow& addRow);
  static bool ReadValue(std::string_view text, const AddRow& addRow);

  template <class Row>
  static std::optional<std::vector<Row>> Collect(bool (*read)(std::string_view, const AddRow&),
                                                 std::string_view source) {
    std::vector<Row> rows;
    if (!read(source, [&rows](Columns& columns) { rows.emplace_back().Describe(columns); })) return {};
    return rows;
  }
};

}  // namespace lanefall::inline core
