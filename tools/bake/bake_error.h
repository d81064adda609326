#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace lanefall::bake {

// A fault in the content, worded as a compiler would: "file:line: message".
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, int line, std::string_view message)
      : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}
  BakeError(const std::filesystem::path& file, std::string_view message)
      : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}
};

}  // namespace lanefall::bake
