/*
 * Turns the command line into settings, asks whether the game may start with them and then plays,
 * giving each refusal or error its own line on stderr and an exit status.
 */
#include <cstdio>
#include <exception>

#include "app/desktop.h"
#include "app/start_checks.h"
#include "engine/storage/folder_lock.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  using namespace lanefall;
  Settings settings;
  if (const auto status = ReadCommandLine(argc, argv, {"lanefall", "A four-lane rhythm game."}, settings)) {
    return *status;
  }
  if (const auto reason = ReasonNotToStart(settings)) {
    std::fprintf(stderr, "lanefall: %s\n", reason->c_str());
    return kBadUsageStatus;
  }
  try {
    // Returning normally from here runs off the end of main, which means status 0.
    PlayOnDesktop(settings);
  } catch (const FolderLock::Busy& busy) {
    // Another copy started in the same instant.
    std::fprintf(stderr, "lanefall: %s\n", AlreadyRunning(busy.folder).c_str());
    return kBadUsageStatus;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lanefall: %s\n", error.what());
    return 1;
  }
}
