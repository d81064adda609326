#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace lanefall::bake {

// All that decides the result of a job: the step, the version of its code, and its inputs.
// Raise the version whenever the step's code would make something else of the same inputs.
class Recipe {
 public:
  Recipe(std::string_view step, int version);

  Recipe& Add(std::string_view bytes);
  // The file's name (without its folders) and its bytes.
  Recipe& AddFile(const std::filesystem::path& file);

  // A file name that no other recipe has.
  std::string Key() const;

 private:
  std::string step_;
  std::string hashes_;
};

// The results of earlier jobs, by recipe. Threads and processes may share a folder: of those that want the
// same result at once, one makes it and the others wait.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The kept result, or else what `make` answers, which is then kept. Nothing is kept when it throws.
  Files Get(const Recipe& recipe, const std::function<Files()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace lanefall::bake
