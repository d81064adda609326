/*
 * Turns tab-separated text into rows: `Bind` matches the names on the second line to the row's
 * columns once, then `FillRow` converts each line's cells through those bindings. `ReadNamed` and
 * `ReadValue` differ in where the text comes from and how `Teller` names it, and both end in
 * `ReadRows`. A false from any step fails the whole text, and `Collect` then drops the rows read
 * so far. `ParseTable` goes its own way, loading a file itself and keeping the cells as strings.
 */
#include "core/tables/table_parser.h"

#include <algorithm>

#include "core/const.h"
#include "core/game_log.h"
#include "core/ports.h"
#include "core/util/file_utility.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"

namespace lanefall::inline core {
namespace {

// Indices into the lines left once empty ones are dropped, so a blank line at the top does not
// shift them.
constexpr std::size_t kNamesLine = 1;
constexpr std::size_t kFirstRowLine = 2;

// A run of separators counts as one, so "a\r\n\r\nb" gives two lines. The parts are views into
// `text`, which must outlive them.
std::vector<std::string_view> NonEmptyParts(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::string_view> LinesOf(std::string_view text) { return NonEmptyParts(text, "\r\n"); }

// Which of a line's cells fills which of a row's columns.
struct Binding {
  std::size_t cell;
  std::size_t column;
};

// The search runs from the last column, so of two with one name the later is filled. With columns
// Id and Name, the names Id, Note, Name give the bindings {0, 0} and {2, 1}.
std::vector<Binding> Bind(std::string_view namesLine, const Columns& columns) {
  const std::vector<std::string_view> names = NonEmptyParts(namesLine, "\t");
  std::vector<Binding> bindings;
  for (std::size_t cell = 0; cell < names.size(); ++cell) {
    for (std::size_t column = columns.All().size(); column-- > 0;) {
      if (columns.All()[column].name != names[cell]) continue;
      bindings.push_back({cell, column});
      break;
    }
  }
  return bindings;
}

// Where a text's failures are told. A named text is a file, and an error about a file always prints with its
// name; a text in hand is named by the text itself, and its caller names the file.
class Teller {
 public:
  Teller(std::string_view label, bool isFile) : label_(label), isFile_(isFile) {}

  std::string_view Label() const { return label_; }

  void Error(std::string_view message) const {
    if (isFile_) return GameLog::FileError(label_, message);
    GameLog::Error(message);
  }
  template <class First, class... Rest>
  void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) const {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }

 private:
  // A view only: the name or text must outlive the teller.
  std::string_view label_;
  bool isFile_;
};

bool FillRow(std::string_view line, std::size_t lineIndex, const std::vector<Binding>& bindings,
             const Columns& columns, const Teller& teller) {
  // Empty cells must keep their place here, or every later cell of the line would fall under the
  // wrong column.
  const std::vector<std::string> cells = Strings::Split(line, '\t');
  for (const Binding& binding : bindings) {
    if (binding.cell >= cells.size() || cells[binding.cell].empty()) continue;
    const Columns::Column& column = columns.All()[binding.column];
    const std::string& cell = cells[binding.cell];
    if (column.read(column, cell)) continue;

    LogError("\"{}\" cannot be read as {}", cell, column.typeName);
    // Both positions count from 1, rows over the non-empty lines: the first data line, index 2, is
    // told as Row=3.
    teller.Error("ParseError: Row={} Column={} Name={} Want={} Get={}", lineIndex + 1, binding.cell + 1,
                 column.name, column.typeName, cell);
    return false;
  }
  return true;
}

bool ReadRows(std::string_view text, const Teller& teller, const std::function<void(Columns&)>& addRow) {
  const std::vector<std::string_view> lines = LinesOf(text);
  // Titles and names without a single row also count as a failure, so a table that was read has at
  // least one.
  if (lines.size() <= kFirstRowLine) {
    teller.Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", teller.Label());
    return false;
  }

  Columns columns;
  std::vector<Binding> bindings;
  for (std::size_t i = kFirstRowLine; i < lines.size(); ++i) {
    // `read` is given no row, so a column itself carries the place of its field. Columns are
    // therefore described afresh for each row; old ones would lead to an earlier row, which may
    // also have moved as the vector grew.
    columns.Clear();
    addRow(columns);
    // Bindings hold indices, which stay right for later rows as long as `Describe` adds the same
    // columns in the same order each time.
    if (i == kFirstRowLine) bindings = Bind(lines[kNamesLine], columns);
    // Rows of nothing but defaults, such as nameless song cards, would pass for a table.
    if (bindings.empty()) {
      teller.Error("no name on its second line is a column of the table, so it is not read: {}",
                   teller.Label());
      return false;
    }
    if (!FillRow(lines[i], i, bindings, columns, teller)) {
      teller.Error("表格文件行数错误：{}", teller.Label());
      return false;
    }
  }
  return true;
}

}  // namespace

bool TableParser::ReadNamed(std::string_view name, const AddRow& addRow) {
  auto* source = FindShared<TextSource>();
  if (const std::string* text = source ? source->LoadText(name) : nullptr)
    return ReadRows(*text, Teller(name, true), addRow);
  GameLog::FileError(name, "加载表失败");
  return false;
}

bool TableParser::ReadValue(std::string_view text, const AddRow& addRow) {
  if (!text.empty()) return ReadRows(text, Teller(text, false), addRow);
  GameLog::Error("数据为空");
  return false;
}

// Reads the file directly, not through `TextSource`. A file that cannot be loaded gives an empty
// grid.
std::vector<std::vector<std::string>> TableParser::ParseTable(std::string_view name) {
  const auto file = FileUtility::GetStreamingAssetsFilePath(Const::GetTablePath(name));
  const std::string text = FileUtility::LoadFile(file, /*isAbsolutePath=*/true).value_or("");
  const std::vector<std::string_view> lines = LinesOf(text);

  std::vector<std::vector<std::string>> grid;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    std::vector<std::string> cells = ParseLine(lines[line]);
    // New columns get an empty string for each line, so short lines leave "" behind: lines of 2
    // and 3 cells give 3 columns of 2 entries.
    if (cells.size() > grid.size()) grid.resize(cells.size(), std::vector<std::string>(lines.size()));
    for (std::size_t column = 0; column < cells.size(); ++column)
      grid[column][line] = std::move(cells[column]);
  }
  return grid;
}

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
  return Strings::Split(Strings::ReplaceAll(std::string(line), "\"\"", "\""), '\t');
}

}  // namespace lanefall::inline core
