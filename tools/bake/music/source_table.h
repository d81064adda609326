#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/bake_error.h"
#include "bake/text/sheet.h"
#include "core/tables/table_parser.h"

namespace lanefall::bake {

// A table of content/tables as the game will read it, with the line that each row stands on.
template <typename Row>
class SourceTable {
 public:
  SourceTable(const std::filesystem::path& content, const std::string& name)
      : file_(content / "tables" / (name + ".tsv")), lines_(ReadSheet(file_)) {
    std::string text;
    for (const SheetLine& line : lines_) text += TableLine(line.cells);
    auto rows = TableParser::ParseValue<Row>(text);
    if (!rows) throw BakeError(file_, "a cell does not fit its column");
    rows_ = std::move(*rows);
  }

  const std::vector<Row>& Rows() const { return rows_; }

  const Row& At(int key) const {
    const auto row = std::ranges::find(rows_, key, &Row::Key);
    if (row == rows_.end()) throw BakeError(file_, fmt::format("no row {}", key));
    return *row;
  }

  // The rows are the last lines of the file.
  BakeError Fault(const Row& row, std::string_view message) const {
    return {file_, lines_[lines_.size() - rows_.size() + (&row - rows_.data())].number, message};
  }

 private:
  std::filesystem::path file_;
  std::vector<SheetLine> lines_;
  std::vector<Row> rows_;
};

}  // namespace lanefall::bake
