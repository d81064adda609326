/*
 * Turns each table sheet into a configuration file, checking its shape but not what its cells
 * mean. Comments and blank lines drop out on the way.
 */
#include "bake/text/tables.h"

#include "bake/text/sheet.h"

namespace lanefall::bake {
namespace {

constexpr size_t kHeadLines = 2;

std::string TableText(const std::filesystem::path& file) {
  const std::vector<SheetLine> lines = ReadSheet(file);
  if (lines.size() <= kHeadLines)
    throw BakeError(file, "a table needs its titles, its field names and a row");
  const size_t fields = lines[1].cells.size();
  std::string text;
  for (const SheetLine& line : lines) {
    // Shorter rows pass and are not padded: with 5 field names, a row of 4 cells is written as it
    // is and one of 6 throws.
    if (line.cells.size() > fields) {
      throw BakeError(file, line.number, fmt::format("{} cells for {} fields", line.cells.size(), fields));
    }
    text += TableLine(line.cells);
  }
  return text;
}

}  // namespace

void BakeTables(Bake& bake) {
  bake.ForEach(bake.Sources("tables", ".tsv"), [&](const std::filesystem::path& file) {
    bake.Out().AddToGroup(Group::kConfig, "Tables/" + file.stem().string() + ".txt", TableText(file),
                          Shipping::kInPackage);
  });
}

}  // namespace lanefall::bake
