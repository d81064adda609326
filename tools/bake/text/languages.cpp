/*
 * Merges the language sheets into one table with a fixed column order. BakeLanguages checks each
 * sheet's header, then passes its rows to a LanguageFile, which has ReadRow reorder and check them
 * before it appends them. Faults go to Bake::Fail and the loop carries on, so one run can report
 * several.
 */
#include "bake/text/languages.h"

#include <algorithm>
#include <set>

#include "bake/text/sheet.h"
#include "core/const.h"
#include "core/language/languages.h"

namespace lanefall::bake {
namespace fs = std::filesystem;
namespace {

using Cells = std::vector<std::string>;

const Cells kColumns = [] {
  Cells columns = {"Key"};
  columns.insert(columns.end(), kLanguageNames.begin(), kLanguageNames.end());
  return columns;
}();

size_t IndexOf(const Cells& cells, std::string_view text) {
  return std::ranges::find(cells, text) - cells.begin();
}

// Each entry runs from "{" up to, but without, "}": "{0} of {1}" gives "{0" and "{1". As a set it
// ignores order and repetition, so a translation may move or repeat a placeholder. Without a
// closing brace the entry runs to the end of the text.
std::set<std::string> Placeholders(std::string_view text) {
  std::set<std::string> found;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    found.emplace(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

// The line's cells in the order of the language file, checked.
Cells ReadRow(const fs::path& file, const Cells& header, const SheetLine& line) {
  // The indices below come from the header, so equal lengths keep them inside the row.
  if (line.cells.size() != header.size()) {
    throw BakeError(file, line.number,
                    fmt::format("{} cells for {} columns", line.cells.size(), header.size()));
  }
  const auto placeholders = Placeholders(line.cells[IndexOf(header, "English")]);
  Cells row;
  for (const std::string& column : kColumns) {
    const std::string& text = row.emplace_back(line.cells[IndexOf(header, column)]);
    if (text.find_first_not_of(' ') == text.npos) throw BakeError(file, line.number, column + " is empty");
    if (column != "Key" && Placeholders(text) != placeholders) {
      throw BakeError(file, line.number, column + " has other placeholders than English");
    }
  }
  return row;
}

class LanguageFile {
 public:
  void Add(const fs::path& file, const Cells& header, const SheetLine& line) {
    const Cells row = ReadRow(file, header, line);
    // On a duplicate, emplace keeps the old entry, so `first` gives the place where the key first
    // stood.
    const auto [first, isNew] = places_.emplace(row[0], fmt::format("{}:{}", file.string(), line.number));
    if (!isNew) {
      throw BakeError(file, line.number,
                      fmt::format("the key {} already stands at {}", row[0], first->second));
    }
    text_ += TableLine(row);
  }

  bool Empty() const { return places_.empty(); }
  const std::string& Text() const { return text_; }

 private:
  std::map<std::string, std::string> places_;
  // The column names stand twice to fill two head lines, as tables have one of titles and one of
  // field names.
  std::string text_ = TableLine(kColumns) + TableLine(kColumns);
};

}  // namespace

void BakeLanguages(Bake& bake) {
  LanguageFile merged;
  for (const fs::path& file : bake.Sources("languages", ".tsv")) {
    const std::vector<SheetLine> lines = ReadSheet(file);
    // Any order will do, but each column must stand exactly once; ReadRow relies on this to find
    // them all.
    if (lines.empty() || !std::ranges::is_permutation(lines[0].cells, kColumns)) {
      bake.Fail(BakeError(file, 1, fmt::format("the first line must name {}", fmt::join(kColumns, ", "))));
      continue;
    }
    for (const SheetLine& line : std::span(lines).subspan(1)) {
      try {
        merged.Add(file, lines[0].cells, line);
      } catch (const BakeError& fault) {
        bake.Fail(fault);
      }
    }
  }
  // Without a single accepted key, no language file is made.
  if (merged.Empty()) return;
  bake.Out().AddToGroup(Group::kConfig, Const::GetLanguagePath(), merged.Text(), Shipping::kInPackage);
}

}  // namespace lanefall::bake
