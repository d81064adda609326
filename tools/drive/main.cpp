/*
 * Answers commands from standard input on standard output, one `Driver` serving the whole session,
 * so each command acts on the state that the last one left. An error that escapes ends the session
 * with status 1.
 */
#include <iostream>

#include "app/start_checks.h"
#include "drive/commands.h"
#include "engine/base/temp_folder.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  using namespace lanefall;
  // Declared before the driver, so the folder outlives the game that uses it.
  const TempFolder data;
  Settings settings = RepeatableSettings();
  settings.data = data.Path();
  const ProgramInfo program{
      .name = "lanefall-drive",
      .description =
          "Plays Lanefall with no window. Reads a command a line and answers each with a line of JSON:\n" +
          drive::DescribeCommands(),
      .readsUserSettings = false,
  };
  if (const auto status = ReadCommandLine(argc, argv, program, settings)) return *status;
  if (const auto reason = ReasonNotToStart(settings)) {
    std::cerr << "lanefall-drive: " << *reason << '\n';
    return kBadUsageStatus;
  }

  try {
    drive::Driver driver(settings);
    for (std::string line; std::getline(std::cin, line);) {
      if (line.ends_with('\r')) line.pop_back();
      // The flush lets a script wait for this answer before it sends its next command.
      if (!line.empty()) std::cout << drive::RunCommand(driver, line) << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << "lanefall-drive: " << error.what() << '\n';
    return 1;
  }
}
