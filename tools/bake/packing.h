#pragma once

#include <string>

#include "bake/files.h"

namespace lanefall::bake {

// A zip archive of `files`, the same bytes on every run. Pictures and sounds come compressed, so it only
// stores.
std::string PackArchive(const Files& files);

}  // namespace lanefall::bake
