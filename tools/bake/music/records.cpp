/*
 * Reads a sheet with named columns into records, and takes texts apart into words and numbers.
 * ReadRecords gives every record each column, so a later look-up fails only for a column that the
 * sheet lacks.
 */
#include "bake/music/records.h"

#include <charconv>
#include <ranges>

#include "bake/text/sheet.h"

namespace lanefall::bake {

std::vector<std::string> Words(std::string_view text, char separator) {
  std::vector<std::string> words;
  for (const auto word : std::views::split(text, separator)) {
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

int WholeNumber(std::string_view text, const std::filesystem::path& file, int line) {
  int number = 0;
  // Parsing stops at the first character that does not fit, so "12x" fails by its end; an empty
  // text or a number too big for an int fails by its error. A minus is accepted, a plus is not.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end())
    throw BakeError(file, line, fmt::format("\"{}\" is not a whole number", text));
  return number;
}

const std::string& Record::Text(const std::string& column) const {
  const auto cell = cells.find(column);
  if (cell == cells.end()) throw BakeError(file, fmt::format("no column \"{}\"", column));
  return cell->second;
}

int Record::Number(const std::string& column) const {
  return Text(column).empty() ? 0 : WholeNumber(Text(column), file, line);
}

std::vector<Record> ReadRecords(const std::filesystem::path& file) {
  const std::vector<SheetLine> lines = ReadSheet(file);
  if (lines.size() < 2) throw BakeError(file, "needs its column names and a row");
  const std::vector<std::string>& columns = lines.front().cells;
  std::vector<Record> records;
  for (const SheetLine& line : lines | std::views::drop(1)) {
    Record& record = records.emplace_back(Record{file, line.number});
    if (line.cells.size() > columns.size()) throw record.Fault("more cells than columns");
    // Cells missing at the end of a row are filled in as empty, so they read as "" or 0.
    for (size_t i = 0; i < columns.size(); ++i)
      record.cells[columns[i]] = i < line.cells.size() ? line.cells[i] : "";
  }
  return records;
}

}  // namespace lanefall::bake
