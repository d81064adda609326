#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lanefall::inline platform {

using JournalValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using JournalFields = std::vector<std::pair<std::string, JournalValue>>;

// What the game would have told the outside world, one JSON object a line; reached as Shared<Journal>():
//   {"time":"2026-06-15T10:00:00.000","service":"device","event":"vibrate","fields":{"ms":30}}
// A full journal becomes the one older file, "<name>.1". A journal that cannot be written is dropped quietly.
class Journal {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 4 << 20;

  explicit Journal(std::filesystem::path file, std::uintmax_t limitBytes = kDefaultLimit);

  void Write(std::string_view service, std::string_view event, const JournalFields& fields = {});
  const std::filesystem::path& File() const { return path_; }

 private:
  void Open();

  std::filesystem::path path_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::ofstream stream_;
};

}  // namespace lanefall::inline platform
