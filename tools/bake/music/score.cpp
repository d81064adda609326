/*
 * Lays a score out as it will be heard, with one Section for each %%play line. ReadScore takes the
 * music from ReadNotation and the directives from the text itself, and matches the two by the
 * order of the parts. CutPart copies the music of a part, TakePlayWords applies the settings of
 * that one playing, and each section starts where the one before it ends.
 */
#include "bake/music/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/music/records.h"

namespace lanefall::bake {
namespace {

// A line such as "%%play verse piano:tune", as the words after its name.
struct Directive {
  int line = 0;
  std::vector<std::string> words;
};

std::vector<Directive> FindDirectives(const std::string& text, std::string_view name) {
  std::vector<Directive> found;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::vector<std::string> words = Words(line, ' ');
    // A name with no words after it is skipped, so callers can read words[0] of whatever is found.
    if (words.size() > 1 && words[0] == name) found.push_back({number, {words.begin() + 1, words.end()}});
  }
  return found;
}

// The music of a part. The bar that holds a pickup is not counted: it overlaps the part played before.
Section CutPart(const Notation& notation, size_t index, bool hasPickup) {
  const int from = notation.partTicks[index];
  const int to = notation.partTicks[index + 1];
  // With bars of 1920 ticks, a pickup part from 3840 to 11520 has its origin at 5760 and counts 3
  // bars; a note at 5280 moves to -480.
  const int origin = hasPickup ? from + notation.barTicks : from;
  Section section{.bars = (to - origin) / notation.barTicks,
                  .barTicks = notation.barTicks,
                  .beatTicks = notation.beatTicks,
                  .quartersPerMinute = notation.quartersPerMinute};
  for (const Note& note : notation.melody) {
    if (note.tick >= from && note.tick < to)
      section.melody.push_back({note.tick - origin, note.ticks, note.pitch});
  }
  for (const Chord& chord : notation.chords) {
    if (chord.tick < origin || chord.tick >= to) continue;
    const bool repeats = !section.chords.empty() && section.chords.back().bass == chord.bass &&
                         section.chords.back().tones == chord.tones;
    if (!repeats) section.chords.push_back({chord.tick - origin, chord.bass, chord.tones});
  }
  return section;
}

void Transpose(Section& section, int semitones) {
  // A remainder keeps the sign of a negative number, hence the second step: 0 moved by -1 gives -1
  // + 12 = 11.
  const auto move = [&](int& tone) { tone = ((tone + semitones) % kOctave + kOctave) % kOctave; };
  for (Note& note : section.melody) note.pitch += semitones;
  for (Chord& chord : section.chords) {
    move(chord.bass);
    std::ranges::for_each(chord.tones, move);
  }
}

void TakePlayWords(const Directive& play, const std::filesystem::path& abc, Section& section) {
  section.line = play.line;
  for (const std::string& word : std::span(play.words).subspan(1)) {
    const std::vector<std::string> setting = Words(word, '=');
    if (setting.size() != 2) {
      section.players.push_back(word);
      continue;
    }
    const int value = WholeNumber(setting[1], abc, play.line);
    if (setting[0] == "key")
      Transpose(section, value);
    else if (setting[0] == "tempo" && value > 0)
      section.quartersPerMinute = value;
    else if (setting[0] == "style")
      section.style = value;
    else
      throw BakeError(abc, play.line, fmt::format("\"{}\" is no setting of a part", word));
  }
}

}  // namespace

double Section::SecondsAt(int tick) const {
  const double quarters = static_cast<double>(tick) / kTicksPerQuarter;
  const double whole = std::floor(quarters);
  // The first eighth fills the swing's share of the quarter, the second the rest. With a swing of
  // 0.6, tick 240 falls at 0.6 of its quarter and tick 360 at 0.8; with 0.5 time runs evenly.
  // Rounding down above keeps this right for the negative ticks of a pickup.
  const double eighths = 2 * (quarters - whole);
  const double swung = eighths < 1 ? eighths * swing : std::lerp(swing, 1.0, eighths - 1);
  return start + (whole + swung) * 60 / quartersPerMinute;
}

const Chord& Section::ChordAt(int tick) const {
  // The last chord at or before the tick, or the first chord for ticks ahead of it, such as a
  // pickup's. There must be at least one chord.
  const auto next = std::ranges::upper_bound(chords, tick, {}, &Chord::tick);
  return next == chords.begin() ? *next : *std::prev(next);
}

Score ReadScore(const std::filesystem::path& abc) {
  const std::string text = ReadSource(abc);
  const Notation notation = ReadNotation(abc);
  const std::vector<Directive> parts = FindDirectives(text, "%%part");
  const std::vector<Directive> swing = FindDirectives(text, "%%swing");
  // The notation has a mark for each part and one for the end. If a %%part line left no mark, the
  // index of a part would cut the wrong music.
  if (notation.partTicks.size() != parts.size() + 1)
    throw BakeError(abc, "every %%part must follow the K: line");

  Score score{.file = abc};
  for (const Directive& play : FindDirectives(text, "%%play")) {
    const auto part = std::ranges::find(parts, play.words[0], [](const Directive& d) { return d.words[0]; });
    if (part == parts.end()) throw BakeError(abc, play.line, fmt::format("no part \"{}\"", play.words[0]));
    const bool hasPickup = part->words.size() > 1 && part->words[1] == "pickup";
    if (hasPickup && score.sections.empty())
      throw BakeError(abc, play.line, "a pickup needs a part before it");

    Section section = CutPart(notation, part - parts.begin(), hasPickup);
    if (section.chords.empty()) throw BakeError(abc, part->line, "a part needs a bar with a chord symbol");
    TakePlayWords(play, abc, section);
    if (!swing.empty()) section.swing = WholeNumber(swing[0].words[0], abc, swing[0].line) / 100.0;
    // Must come before the push: Seconds measures to the end of the last section, which is still
    // the one before.
    if (!score.sections.empty()) section.start = score.Seconds();
    score.sections.push_back(std::move(section));
  }
  if (score.sections.empty()) throw BakeError(abc, "a score needs a %%play line");
  return score;
}

}  // namespace lanefall::bake
