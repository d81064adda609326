/*
 * Reads the instruments and figures that a score may call for, each by its name. ReadFigure first
 * finds the kind, because that decides how the Pattern column is read. Steps are checked against
 * an alphabet here, so that the arrangement can play them without checking again.
 */
#include "bake/music/band.h"

#include "bake/music/records.h"

namespace lanefall::bake {
namespace {

std::string CheckedSteps(const Record& record, const std::string& steps, std::string_view alphabet) {
  if (steps.empty() || steps.find_first_not_of(alphabet) != std::string::npos)
    throw record.Fault(fmt::format("\"{}\" must be made of the steps {}", steps, alphabet));
  return steps;
}

std::vector<DrumLine> ReadDrums(const Record& record, const std::string& column) {
  std::vector<DrumLine> lines;
  for (const std::string& word : Words(record.Text(column), ' ')) {
    // "36=X.o." is key 36 with four steps.
    const std::vector<std::string> halves = Words(word, '=');
    if (halves.size() != 2) throw record.Fault(fmt::format("\"{}\" is not key=steps", word));
    lines.push_back(
        {WholeNumber(halves[0], record.file, record.line), CheckedSteps(record, halves[1], "Xxo.")});
  }
  return lines;
}

Figure ReadFigure(const Record& record) {
  using enum Figure::Kind;
  Figure figure{.kind = record.Meaning<Figure::Kind>(
                    record.Text("Kind"),
                    {{"tune", kTune}, {"harmony", kHarmony}, {"chords", kChords}, {"drums", kDrums}}),
                .level = record.Number("Level"),
                .pitch = record.Number("Pitch"),
                .opening = ReadDrums(record, "Opening"),
                .fill = ReadDrums(record, "Fill")};
  // Chords have one row of steps, drums one for each key; for a tune or a harmony the pattern is
  // not read.
  if (figure.kind == kChords) figure.steps = CheckedSteps(record, record.Text("Pattern"), "BFOPC123456789-.");
  if (figure.kind == kDrums) figure.drums = ReadDrums(record, "Pattern");
  return figure;
}

}  // namespace

Band ReadBand(const std::filesystem::path& folder) {
  Band band;
  for (const Record& record : ReadRecords(folder / "instruments.tsv")) {
    // The values follow the order of Instrument's fields. All are whole numbers, so a swapped pair
    // would still compile. Of two rows with the same name, the later one counts.
    band.instruments[record.Text("Name")] = {record.Number("Bank"), record.Number("Program"),
                                             record.Number("Pan"), record.Number("Reverb"),
                                             record.Number("Early")};
  }
  for (const Record& record : ReadRecords(folder / "figures.tsv"))
    band.figures[record.Text("Name")] = ReadFigure(record);
  return band;
}

}  // namespace lanefall::bake
