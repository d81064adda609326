/*
 * Runs one of two trials from the command line: random play for a stretch of game time, or, when a
 * number of kills is given, the kill trial. The seed feeds both. Either way the exit status is 1
 * on failure, whether it comes back as false or as an exception.
 */
#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "monkey/errands.h"
#include "monkey/kill_trial.h"
#include "monkey/monkey.h"
#include "platform/command_line.h"

namespace lanefall::monkey {
namespace {

struct Options {
  std::uint64_t seed = 1;
  double minutes = 20;
  int kills = 0;
  bool verbose = false;
  std::string shot;

  // The parser keeps references to these fields and writes to them while parsing, so the object
  // must stay in place until then.
  void AddTo(CLI::App& app) {
    app.add_option("--seed", seed, "draws the phone, the save and every action")->capture_default_str();
    app.add_option("--minutes", minutes, "of game time")->capture_default_str();
    app.add_option("--kills", kills,
                   "instead, kill the game so many times in purchases, downloads and results");
    app.add_flag("--verbose", verbose, "print every action");
    app.add_option("--shot", shot, "a PNG to draw the screen to when something fails");
  }
};

// Windows that were not reached are only reported; the result is false only when play throws.
bool LetLoose(const Settings& settings, const Options& options) {
  Monkey monkey(settings, options.seed);
  monkey.verbose = options.verbose;
  try {
    monkey.Play(options.minutes * 60);
  } catch (const std::exception& error) {
    // Caught here rather than in `main`, because the trail and the picture need the monkey still
    // alive. An error from its constructor does go on to `main`.
    fmt::print("seed {} FAILED: {}\n{}\n", options.seed, error.what(), monkey.Trail());
    if (!options.shot.empty()) monkey.Shot(options.shot);
    return false;
  }
  const std::set<std::string>& seen = monkey.WindowsSeen();
  std::vector<std::string_view> missed;
  for (const std::string_view window : AllWindows()) {
    if (!seen.contains(std::string(window))) missed.push_back(window);
  }
  // The count covers only windows listed in `AllWindows`, while the names printed are all those
  // seen, so the two can differ if a seen window is missing from that list.
  fmt::print("seed {} passed, reaching {} of the {} windows: {}\n", options.seed,
             AllWindows().size() - missed.size(), AllWindows().size(), fmt::join(seen, " "));
  if (!missed.empty()) fmt::print("  not reached: {}\n", fmt::join(missed, " "));
  // A seed aims at some of the rare windows, so that a few seeds together reach them all.
  std::vector<std::string_view> aimed = monkey.AimedWindows();
  // Keeps just the aimed windows that were not seen. The set holds strings and has no lookup by
  // view, hence the conversion.
  std::erase_if(aimed, [&seen](std::string_view window) { return seen.contains(std::string(window)); });
  if (!aimed.empty()) fmt::print("  aimed at but not reached: {}\n", fmt::join(aimed, " "));
  return true;
}

}  // namespace
}  // namespace lanefall::monkey

int main(int argc, char** argv) {
  using namespace lanefall;
  Settings settings = RepeatableSettings();
  monkey::Options options;
  const ProgramInfo program{.name = "lanefall-monkey",
                            .description = "Tries to break Lanefall, and exits with 1 when it has.",
                            .readsUserSettings = false,
                            .addOptions = [&](CLI::App& app) { options.AddTo(app); }};
  if (const auto status = ReadCommandLine(argc, argv, program, settings)) return *status;

  try {
    // The kill trial forks and needs a process with no other thread, so no `Monkey` is made on
    // that path.
    if (options.kills == 0) return monkey::LetLoose(settings, options) ? 0 : 1;
    monkey::RunKillTrial(settings, options.kills, options.seed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lanefall-monkey: {}\n", error.what());
    return 1;
  }
}
