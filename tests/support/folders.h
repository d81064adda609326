#pragma once

#include <filesystem>

namespace lanefall {

// The root of the source tree.
std::filesystem::path SourceFolder();

// The folder that holds the baked `package/` and `server/`.
std::filesystem::path BakedFolder();

}  // namespace lanefall
