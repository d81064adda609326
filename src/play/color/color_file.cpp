/*
 * Turns the text of a colour file into rows. `ParseColorFile` takes the lines in order, `CellsOf`
 * cuts each into cells, and `ReadRow` builds the row with `ChangeStrToColor` for its colours. A
 * cell that cannot be read comes back as an empty optional, which voids its whole row.
 */
#include "play/color/color_file.h"

#include <algorithm>
#include <charconv>

#include "core/game_log.h"
#include "core/util/strings.h"

namespace lanefall::inline play {
namespace {

constexpr std::string_view kAlphaMark = "A-";
constexpr std::size_t kRgbDigits = 6;
enum Cell { kName, kProperty, kType, kFirstColor };

// The number must fill the text: "12x", an empty text and a value too large for `Number` all give
// nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::vector<std::string> CellsOf(const std::string& line) {
  // The carriage return must go first, or a blank line that ends in one would count as a cell.
  const std::string plain = Strings::ReplaceAll(Strings::ReplaceAll(line, "\r", ""), "\"\"", "\"");
  std::vector<std::string> cells = Strings::Split(Strings::ReplaceAll(plain, ",", "\t"), '\t');
  std::erase(cells, "");
  return cells;
}

std::optional<ColorReader> ReadRow(const std::vector<std::string>& cells) {
  // Six cells are needed, and further ones are ignored.
  if (cells.size() < kFirstColor + kColorVariants) return std::nullopt;
  const auto type = ParseWhole<int>(Strings::Trim(cells[kType]), 10);
  if (!type) return std::nullopt;

  ColorReader row{cells[kName], cells[kProperty], static_cast<ColorType>(*type), {}};
  for (int i = 0; i < kColorVariants; ++i) {
    const auto color = ChangeStrToColor(cells[kFirstColor + i]);
    if (!color) return std::nullopt;
    row.colorList[i] = *color;
  }
  return row;
}

}  // namespace

std::optional<Color> ChangeStrToColor(std::string_view cell) {
  if (cell.find(kAlphaMark) != cell.npos) {
    cell.remove_prefix(cell.find('-') + 1);
    // "A-80" leaves "80", which is 128, so the alpha is about 0.5. A second dash would end the
    // digits.
    const auto alpha = ParseWhole<unsigned char>(cell.substr(0, cell.find('-')), 16);
    return alpha ? std::optional(kBlack.WithAlpha(*alpha / 255.0f)) : std::nullopt;
  }
  if (cell.size() < kRgbDigits) return std::nullopt;
  // Only the first six digits count: "FF8000CC" reads as FF8000.
  const auto rgb = ParseWhole<unsigned>(cell.substr(0, kRgbDigits), 16);
  return rgb ? std::optional(Color::FromHex(*rgb)) : std::nullopt;
}

std::vector<ColorReader> ParseColorFile(std::string_view text) {
  std::vector<ColorReader> rows;
  const std::vector<std::string> lines = Strings::Split(text, '\n');
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> cells = CellsOf(lines[line]);
    if (cells.empty()) continue;
    // Looks only at rows that were kept, so a name may come again after a row that could not be
    // read. The rows before a repeated name are still returned.
    if (std::ranges::count(rows, cells[kName], &ColorReader::name) > 0) {
      GameLog::Error("{} Note Data Error a second row for {}", line, cells[kName]);
      break;
    }
    if (auto row = ReadRow(cells)) {
      rows.push_back(std::move(*row));
    } else {
      GameLog::Error("{} Note Data Error expected a name, a property, a type and three colours", line);
    }
  }
  return rows;
}

}  // namespace lanefall::inline play
