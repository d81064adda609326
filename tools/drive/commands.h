#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace lanefall::drive {

// Carries out one line of `lanefall-drive`'s input, and gives its answer: one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

// Every command with its meaning, one a line.
std::string DescribeCommands();

}  // namespace lanefall::drive
