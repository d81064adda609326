#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lanefall::bake {

// The bytes of some files, by name. Sorted, so that whatever is made from them comes out the same each time.
using Files = std::map<std::string, std::string>;

// Both throw a BakeError when they fail. Writing makes the folders and replaces the file in one step.
std::string ReadSource(const std::filesystem::path& file);
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);

// Makes `folder` hold exactly `files`, touching only what differs. Answers how many were written or removed.
int MirrorFolder(const std::filesystem::path& folder, const Files& files);

}  // namespace lanefall::bake
