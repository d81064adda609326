#pragma once

#include <filesystem>

namespace lanefall::inline resources {

// Points the engine and the core at the package: templates, materials and shaders, the sprites that templates
// name
// ("Atlas/sprite", or "GameBg/picture" for a background), and the texts that tables are read from. Call it
// once for each engine, before any template is loaded. Only downloads need the platform as well.
void ConnectResources(const std::filesystem::path& package);

// The same for the platform's package folder.
void ConnectResources();

}  // namespace lanefall::inline resources
