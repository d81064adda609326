#include <cstdio>
#include <exception>

#include "app/desktop.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  using namespace lanefall;
  Settings settings;
  if (const auto status = ReadCommandLine(argc, argv, {"lanefall", "A four-lane rhythm game."}, settings)) {
    return *status;
  }
  try {
    PlayOnDesktop(settings);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lanefall: %s\n", error.what());
    return 1;
  }
}
