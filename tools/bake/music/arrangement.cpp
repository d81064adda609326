/*
 * Turns a score's melody and chords into timed strokes for each player. Arrange goes through the
 * sections, finds the instrument and the figure that a player's name stands for, and lets Play
 * choose the way of playing. These ways work in ticks from the start of the section, and all of
 * them end in Strike, which turns ticks into seconds and sets the loudness. Each player's strokes
 * gather in one track over all sections and are sorted by start at the end. Fingerprint then
 * writes the outcome as text.
 */
#include "bake/music/arrangement.h"

#include <algorithm>
#include <cmath>

#include "bake/music/records.h"

namespace lanefall::bake {
namespace {

constexpr int kTuneVelocity = 88;
constexpr int kChordVelocity = 74;
constexpr int kMinorThird = 3;
constexpr int kFifth = 7;
// A breath before the next note, so that a repeated one is struck anew.
constexpr double kBreathSeconds = 0.025;

// Leans on the bar line and the beats, as a player would.
int Accent(const Section& section, int tick) {
  // On top of the tune's 88 this gives 96 on the bar line, 90 on a beat and 83 elsewhere.
  if (tick % section.barTicks == 0) return 8;
  return tick % section.beatTicks == 0 ? 2 : -5;
}

void Strike(Track& track, const Section& section, const Note& note, int velocity) {
  const auto at = [&](int tick) {
    return std::max(0.0, section.SecondsAt(tick) - track.instrument.early / 1000.0);
  };
  const double start = at(note.tick);
  const double end = std::max(at(note.tick + note.ticks) - kBreathSeconds, start + kBreathSeconds);
  track.strokes.push_back({start, end, note.pitch, velocity + Accent(section, note.tick)});
}

void PlayTune(Track& track, const Section& section, const Figure& figure) {
  for (const Note& note : section.melody)
    Strike(track, section, {note.tick, note.ticks, note.pitch + figure.pitch}, kTuneVelocity);
}

// Passing notes between the beats are left to the tune, which keeps the second voice calm.
void PlayHarmony(Track& track, const Section& section) {
  for (const Note& note : section.melody) {
    // Only short notes off the beat count as passing; a long one that starts off the beat is still
    // played.
    const bool passing = note.tick % kTicksPerQuarter != 0 && note.ticks < kTicksPerQuarter;
    if (note.tick < 0 || passing) continue;
    // The search starts three semitones below the tune and goes down to the nearest chord tone.
    // Under a 72 it tries 69 and 68, and plays 67 if that is the first one in the chord.
    int pitch = note.pitch - kMinorThird;
    while (!section.ChordAt(note.tick).Has(pitch)) --pitch;
    Strike(track, section, {note.tick, note.ticks, pitch}, kChordVelocity);
  }
}

// The remainder is taken twice because % keeps the sign of a negative number. For tone 0 and
// lowest 55, -55 % 12 is -7, which becomes 5, so the answer is 60.
int AtOrAbove(int lowest, int tone) { return lowest + ((tone - lowest) % kOctave + kOctave) % kOctave; }

// The chord within the octave above `lowest`, which makes the voices move by small steps. A seventh chord
// leaves its root to the bass.
std::vector<int> Voicing(const Chord& chord, int lowest) {
  std::vector<int> pitches;
  for (int tone : chord.tones) {
    if (chord.tones.size() <= 3 || tone != chord.bass) pitches.push_back(AtOrAbove(lowest, tone));
  }
  // Sorted, so that step '1' is the lowest voice.
  std::ranges::sort(pitches);
  return pitches;
}

std::vector<int> PitchesOfStep(char step, const Chord& chord, int lowest) {
  const int bass = AtOrAbove(lowest, chord.bass);
  // An inverted or a diminished chord has no fifth above its bass.
  const int fifth = chord.Has(bass + kFifth) ? bass + kFifth : bass + kOctave;
  const std::vector<int> voicing = Voicing(chord, lowest);
  switch (step) {
    case 'B':
      return {bass};
    case 'F':
      return {fifth};
    case 'O':
      return {bass + kOctave};
    case 'P':
      return {bass, fifth, bass + kOctave};
    case 'C':
      return voicing;
  }
  // What is left is a digit that counts voices from the lowest and runs on into the next octave:
  // with three voices, '5' is the second voice, one octave up. CheckedSteps in band.cpp lets no
  // other character through, so a new letter needs both a case here and a place in that alphabet.
  const auto [octaves, index] = std::div(step - '1', static_cast<int>(voicing.size()));
  return {voicing[index] + octaves * kOctave};
}

// Sounds a step from `tick` to `end`, anew at each change of chord.
void PlayStep(Track& track, const Section& section, const Figure& figure, char step, int tick, int end) {
  while (tick < end) {
    // The first chord that starts after `tick`. As it lies strictly later, each round moves `tick`
    // on and the loop ends; this needs the chords sorted by tick.
    const auto change = std::ranges::upper_bound(section.chords, tick, {}, &Chord::tick);
    const int until = change == section.chords.end() ? end : std::min(end, change->tick);
    const Chord& chord = section.ChordAt(tick);
    // A new chord is announced by its bass, never by its fifth.
    const char played = step == 'F' && chord.tick == tick ? 'B' : step;
    for (int pitch : PitchesOfStep(played, chord, figure.pitch))
      Strike(track, section, {tick, until - tick, pitch}, kChordVelocity);
    tick = until;
  }
}

int StepTick(const Section& section, int bar, size_t step, const std::string& steps) {
  // Multiplying before dividing keeps rounding from adding up: three steps in 100 ticks start at
  // 0, 33 and 66. A step equal to the number of steps gives the start of the next bar.
  return bar * section.barTicks + static_cast<int>(step * section.barTicks / steps.size());
}

void PlayChords(Track& track, const Section& section, const Figure& figure) {
  const std::string& steps = figure.steps;
  for (int bar = 0; bar < section.bars; ++bar) {
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == '.' || steps[i] == '-') continue;
      // A '-' holds the step before it: in "B--C" the B lasts until step 3. A hold ends with the
      // bar, since nothing but dashes up to the end gives npos, cut to the size.
      const size_t end = std::min(steps.find_first_not_of('-', i + 1), steps.size());
      PlayStep(track, section, figure, steps[i], StepTick(section, bar, i, steps),
               StepTick(section, bar, end, steps));
    }
  }
}

void PlayDrumBar(Track& track, const Section& section, const std::vector<DrumLine>& lines, int bar) {
  for (const auto& [key, steps] : lines) {
    // Each line divides the bar by its own number of steps, so lines of 12 and 16 steps can sound
    // together.
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == '.') continue;
      const int velocity = steps[i] == 'X' ? 108 : steps[i] == 'x' ? 86 : 62;
      Strike(track, section, {StepTick(section, bar, i, steps), kTicksPerQuarter / 4, key}, velocity);
    }
  }
}

// The opening and the fill are played on top of the pattern, not in its place. In a section of one
// bar both fall into that bar.
void PlayDrums(Track& track, const Section& section, const Figure& figure) {
  PlayDrumBar(track, section, figure.opening, 0);
  for (int bar = 0; bar < section.bars; ++bar) PlayDrumBar(track, section, figure.drums, bar);
  PlayDrumBar(track, section, figure.fill, section.bars - 1);
}

void Play(Track& track, const Section& section, const Figure& figure) {
  switch (figure.kind) {
    case Figure::Kind::kTune:
      return PlayTune(track, section, figure);
    case Figure::Kind::kHarmony:
      return PlayHarmony(track, section);
    case Figure::Kind::kChords:
      return PlayChords(track, section, figure);
    case Figure::Kind::kDrums:
      return PlayDrums(track, section, figure);
  }
}

}  // namespace

Arrangement Arrange(const Score& score, const Band& band) {
  // Sorted by player, so the order of the tracks does not depend on who is named first in the
  // score.
  std::map<std::string, Track> tracks;
  for (const Section& section : score.sections) {
    bool tuneIsHeard = false;
    for (const std::string& player : section.players) {
      const std::vector<std::string> names = Words(player, ':');
      if (names.size() != 2 || !band.instruments.contains(names[0]) || !band.figures.contains(names[1]))
        throw BakeError(score.file, section.line,
                        fmt::format("\"{}\" is no known instrument:figure", player));
      const Figure& figure = band.figures.at(names[1]);
      // A player who returns in a later section goes on with the same track.
      Track& track =
          tracks.try_emplace(player, Track{band.instruments.at(names[0]), figure.level}).first->second;
      Play(track, section, figure);
      tuneIsHeard |= figure.kind == Figure::Kind::kTune;
    }
    // The tiles stand for the melody's notes, so they must be heard.
    if (!tuneIsHeard && !section.melody.empty())
      throw BakeError(score.file, section.line, "nobody plays the tune");
  }

  Arrangement arrangement;
  for (auto& [player, track] : tracks) {
    // Strokes are added section by section and drum by drum, not in order of time.
    std::ranges::stable_sort(track.strokes, {}, &Stroke::start);
    if (!track.strokes.empty()) arrangement.push_back(std::move(track));
  }
  return arrangement;
}

// Times are written in whole milliseconds, already moved by `early`, which is why that is not
// listed. A new member of Track or Stroke stops the build at these bindings, but a new field of
// Instrument does not and has to be added by hand if it changes the sound.
std::string Fingerprint(const Arrangement& arrangement) {
  std::string text;
  const auto out = std::back_inserter(text);
  for (const auto& [instrument, level, strokes] : arrangement) {
    fmt::format_to(out, "\n{} {} {} {} {}:", instrument.bank, instrument.program, instrument.pan,
                   instrument.reverb, level);
    for (const auto& [start, end, pitch, velocity] : strokes)
      fmt::format_to(out, "{} {} {} {},", std::lround(start * 1000), std::lround(end * 1000), pitch,
                     velocity);
  }
  return text;
}

}  // namespace lanefall::bake
