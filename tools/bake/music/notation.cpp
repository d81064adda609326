/*
 * Turns an ABC score into a melody, chords and part marks by way of MIDI. ReadNotation has
 * abc2midi write a MIDI file into a temporary folder, loads that with libsmf and walks its events
 * in order of time. Notes of the first channel extend the melody, those of other channels gather
 * into chords, and text events mark the parts. Ticks are rounded on the way, so that later code
 * can compare them exactly.
 */
#include "bake/music/notation.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <smf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "engine/base/temp_folder.h"

namespace lanefall::bake {
namespace {

// abc2midi puts the melody on the first channel, and each chord symbol's bass and chord on the next two, in a
// track of their own.
constexpr int kMelodyChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kChordTrack = 3;

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;

// abc2midi starts each note a tick late. Every note value that we write is a multiple of this.
constexpr int kGridTicks = 20;

// Rounds to the nearest multiple, for ticks from 0 up: 481 with a unit of 20 gives 491 / 20 * 20 =
// 480.
int RoundTo(int tick, int unit) { return (tick + unit / 2) / unit * unit; }

// True only when the program was found, ended by itself and returned 0. `command` is a copy,
// because the argument list needs pointers to writable text.
bool Run(std::vector<std::string> command, const std::filesystem::path& output) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

void ThrowFirstComplaint(const std::filesystem::path& abc, const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Warning") && !line.starts_with("Error")) continue;
    int number = 0;
    int messageAt = 0;
    std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &messageAt);
    throw BakeError(abc, number, line.substr(messageAt));
  }
}

std::string ConvertToMidi(const std::filesystem::path& abc) {
  const TempFolder work;
  const std::filesystem::path midi = work.Path() / "score.mid";
  const std::filesystem::path output = work.Path() / "output.txt";
  const bool ran = Run({"abc2midi", absolute(abc).string(), "-o", midi.string()}, output);
  // Comes before the general failure, so that a complaint with its line wins. It refuses the score
  // even when a MIDI file was written.
  if (exists(output)) ThrowFirstComplaint(abc, ReadSource(output));
  if (!ran || !exists(midi)) throw BakeError(abc, "abc2midi could not convert it");
  return ReadSource(midi);
}

bool IsPartMark(const smf_event_t& event) {
  constexpr int kTextStart = 3;
  if (event.track_number != kChordTrack || !smf_event_is_textual(&event)) return false;
  const std::string_view bytes(reinterpret_cast<const char*>(event.midi_buffer), event.midi_buffer_length);
  return bytes.substr(kTextStart).starts_with("%part ");
}

void TakeNoteEvent(const smf_event_t& event, Notation& notation) {
  const int kind = event.midi_buffer[0] & 0xF0;
  if (kind != kNoteOn && kind != kNoteOff) return;
  const int channel = event.midi_buffer[0] & 0x0F;
  const int pitch = event.midi_buffer[1];
  const int tick = RoundTo(event.time_pulses, kGridTicks);

  // A melody note gets its length when a key goes up, and the length goes to the last note begun,
  // so the melody must not sound two notes at once.
  if (channel == kMelodyChannel) {
    if (kind == kNoteOn)
      notation.melody.push_back({.tick = tick, .pitch = pitch});
    else
      notation.melody.back().ticks = tick - notation.melody.back().tick;
  } else if (kind == kNoteOn) {
    // Notes of one tick make one chord, whichever channel comes first: bass 36 with 48, 52 and 55
    // becomes bass 0 and tones 0, 4 and 7.
    if (notation.chords.empty() || notation.chords.back().tick != tick) notation.chords.push_back({tick});
    if (channel == kBassChannel)
      notation.chords.back().bass = pitch % kOctave;
    else
      notation.chords.back().tones.push_back(pitch % kOctave);
  }
}

}  // namespace

bool Chord::Has(int pitch) const { return std::ranges::count(tones, pitch % kOctave) > 0; }

Notation ReadNotation(const std::filesystem::path& abc) {
  const std::string midi = ConvertToMidi(abc);
  const std::unique_ptr<smf_t, decltype(&smf_delete)> smf(
      smf_load_from_memory(midi.data(), static_cast<int>(midi.size())), smf_delete);
  if (!smf || smf->ppqn != kTicksPerQuarter) throw BakeError(abc, "abc2midi wrote no MIDI that we can read");

  // One tempo holds for the whole score. 6/8 gives a unit of 1920 / 8 = 240 ticks, a bar of 1440
  // and, being compound, a beat of 720; 3/4 gives 480, 1440 and 480.
  const smf_tempo_t& tempo = *smf_get_last_tempo(smf.get());
  const int unit = 4 * kTicksPerQuarter / tempo.denominator;
  const bool compound = tempo.denominator == 8 && tempo.numerator % 3 == 0;
  Notation notation{.quartersPerMinute = 60e6 / tempo.microseconds_per_quarter_note,
                    .barTicks = unit * tempo.numerator,
                    .beatTicks = compound ? 3 * unit : unit};
  while (const smf_event_t* event = smf_get_next_event(smf.get())) {
    if (IsPartMark(*event))
      notation.partTicks.push_back(RoundTo(event->time_pulses, notation.barTicks));
    else
      TakeNoteEvent(*event, notation);
  }
  // With this closing mark the last part, too, ends at the entry after its own.
  notation.partTicks.push_back(RoundTo(smf_get_length_pulses(smf.get()), notation.barTicks));
  if (notation.chords.empty()) throw BakeError(abc, "a score needs chord symbols");
  return notation;
}

}  // namespace lanefall::bake
