#pragma once

#include <string>
#include <string_view>

#include "bake/files.h"

namespace lanefall::bake {

std::string HashOf(std::string_view bytes);

// A zip archive of `files`, the same bytes on every run. Pictures and sounds come compressed, so it only
// stores.
std::string PackArchive(const Files& files);

}  // namespace lanefall::bake
