/*
 * Parses the arguments and lays their settings over the defaults, the file first and the single
 * assignments after it, so that the command line wins. Usage and setting errors both end here as a
 * printed message and an exit status.
 */
#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/folders.h"

namespace lanefall::inline platform {
namespace {

void Assign(std::string_view assignment, Settings& settings) {
  // Splits at the first equals sign, so a value may contain more of them: "a=b=c" sets a to "b=c".
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) {
    throw SettingError(fmt::format("--set needs KEY=VALUE, not '{}'", assignment));
  }
  settings.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                                   Settings& settings) {
  std::string file;
  std::vector<std::string> assignments;
  CLI::App app(program.description, program.name);
  // So that the settings may also follow a sub-command.
  app.fallthrough();
  app.add_option("--settings", file, "Read the settings from this TOML file")->type_name("FILE");
  // Each --set takes just one value; a vector option would otherwise swallow the words after it,
  // such as a sub-command.
  app.add_option("--set", assignments, "Change one setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  app.footer("Settings:\n" + DescribeSettings());
  if (program.addOptions) program.addOptions(app);

  try {
    app.parse(argc, argv);
    std::error_code ignored;
    // With the error code, a failed look at the file counts as no file instead of throwing.
    if (file.empty() && program.readsUserSettings && std::filesystem::exists(UserSettingsFile(), ignored)) {
      file = UserSettingsFile();
    }
    if (!file.empty()) settings.ReadFile(file);
    for (const std::string& assignment : assignments) Assign(assignment, settings);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help as a ParseError too, with status 0. Its other codes are
    // folded into one.
    return app.exit(error) == 0 ? 0 : kBadUsageStatus;
  } catch (const SettingError& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return kBadUsageStatus;
  }
  return std::nullopt;
}

}  // namespace lanefall::inline platform
