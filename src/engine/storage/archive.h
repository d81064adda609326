#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace lanefall::inline engine {

// A zip archive open for reading. One thread at a time.
class Archive {
 public:
  // Each gives nothing, and logs an error that names the archive, when it is missing or broken.
  static std::unique_ptr<Archive> Open(const std::filesystem::path& file);
  static std::unique_ptr<Archive> FromBytes(std::string name, std::string bytes);

  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // The paths of its files, in the archive's order.
  std::vector<std::string> Names() const;
  bool Contains(std::string_view entry) const;
  // Nothing when the entry is missing or damaged.
  std::optional<std::string> Read(std::string_view entry) const;

 private:
  Archive(std::string name, std::string bytes);

  std::string name_;
  std::string bytes_;
  zip* zip_ = nullptr;
};

}  // namespace lanefall::inline engine
