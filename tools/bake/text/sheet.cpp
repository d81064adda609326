/*
 * Splits tab-separated text into numbered lines of cells, and joins cells back into such a line.
 */
#include "bake/text/sheet.h"

#include <ranges>
#include <sstream>

#include <fmt/format.h>

#include "bake/files.h"

namespace lanefall::bake {

std::vector<SheetLine> ReadSheet(const std::filesystem::path& file) {
  std::vector<SheetLine> lines;
  std::istringstream source(ReadSource(file));
  int number = 0;
  for (std::string text; std::getline(source, text);) {
    // Skipped lines count too, so error messages give the line of the source file.
    ++number;
    if (text.ends_with('\r')) text.pop_back();
    if (text.empty() || text.starts_with("# ")) continue;
    SheetLine& line = lines.emplace_back(SheetLine{.number = number});
    // Empty cells are kept: "a", two tabs and "b" make three cells.
    for (const auto cell : std::views::split(text, '\t')) line.cells.emplace_back(cell.begin(), cell.end());
  }
  return lines;
}

std::string TableLine(const std::vector<std::string>& cells) {
  return fmt::format("{}\n", fmt::join(cells, "\t"));
}

}  // namespace lanefall::bake
