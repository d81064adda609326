#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lanefall::inline engine {

// Percent-encodes a file's path for use in an address, keeping its slashes.
std::string EscapeUrlPath(std::string_view path);

// The "file://" address of a local file.
std::string FileUrl(const std::filesystem::path& file);

// Whether an address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace lanefall::inline engine
