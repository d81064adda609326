#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lanefall::bake {

// A line of a tab-separated source.
struct SheetLine {
  int number = 0;
  std::vector<std::string> cells;
};

// The lines of a tab-separated source, less the empty ones and the comments, which begin with "# ".
std::vector<SheetLine> ReadSheet(const std::filesystem::path& file);

// The cells as a line of a table, with its line end.
std::string TableLine(const std::vector<std::string>& cells);

}  // namespace lanefall::bake
