/*
 * Runs the one benchmark named on the command line and prints its report. Each row of the table
 * becomes a subcommand whose callback notes the choice; the benchmark itself runs only after
 * parsing has succeeded and the settings are complete.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "engine/base/temp_folder.h"
#include "platform/command_line.h"

namespace lanefall::bench {
namespace {

struct Benchmark {
  const char* name;
  // Null when it takes none.
  const char* argument;
  const char* meaning;
  Report (*run)(const Settings&, const std::string&);
};

// A new benchmark needs a row here and a declaration in bench.h. The texts also serve as the
// command line's help.
constexpr Benchmark kBenchmarks[] = {
    {"play", nullptr, "the cost of a frame, as the bot plays the densest song in the richest skin", Play},
    {"sync", nullptr, "how far the tiles stray from the music over ten troubled minutes", Sync},
    {"start", nullptr, "the time to the home window, on a save that has been used before", Start},
    {"scroll", "N", "the cost of a frame, as the home list is flung through a catalogue of N songs", Scroll},
    {"memory", nullptr, "how much more memory is in use after 100 rounds than after 10", Memory},
    {"analysis", "FILE", "the time it takes to decode and analyse an MP3 file, and what is found in it",
     AnalyseFile},
};

}  // namespace
}  // namespace lanefall::bench

int main(int argc, char** argv) {
  using namespace lanefall;
  // Must outlive the run, because the settings point the game's data at this folder.
  const TempFolder data;
  Settings settings = RepeatableSettings();
  settings.data = data.Path();

  const bench::Benchmark* chosen = nullptr;
  std::string argument;
  const auto addBenchmarks = [&](CLI::App& app) {
    // Exactly one subcommand is required, which is why `chosen` cannot be null after a successful
    // parse. Options that a subcommand does not know fall through to the main program.
    app.require_subcommand(1)->fallthrough();
    for (const bench::Benchmark& benchmark : bench::kBenchmarks) {
      CLI::App* command = app.add_subcommand(benchmark.name, benchmark.meaning);
      // The name has no dash, so the argument is positional. It stays empty for benchmarks that
      // take none.
      if (benchmark.argument) command->add_option(benchmark.argument, argument)->required();
      // `benchmark` refers to an element of the static table, so its address stays valid after the
      // loop ends.
      command->callback([&] { chosen = &benchmark; });
    }
  };
  const ProgramInfo program{.name = "lanefall-bench",
                            .description = "Measures Lanefall, and prints one JSON object.",
                            .readsUserSettings = false,
                            .addOptions = addBenchmarks};
  if (const auto status = ReadCommandLine(argc, argv, program, settings)) return *status;

  try {
    // The report is printed only once complete; a benchmark that throws leaves standard output
    // empty and ends with status 1.
    std::cout << chosen->run(settings, argument).Json() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "lanefall-bench: " << error.what() << '\n';
    return 1;
  }
}
