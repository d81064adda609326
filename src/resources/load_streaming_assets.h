#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/registry.h"
#include "engine/base/workers.h"
#include "engine/storage/files.h"

namespace lanefall::inline resources {

// Reads the files that ship with the game, and those of the version cache, on a worker thread.
class LoadStreamingAssets {
 public:
  template <class T>
  using Decoder = std::function<T(std::string bytes)>;
  // The version cache is the game's own: a link or a pipe at one of its names is no copy of ours, and is
  // neither followed nor waited on.
  enum class From { Package, Cache };

  // Reads and decodes a file, and answers in a later frame unless `owner` has ended. The answer is empty
  // (T()) when either fails.
  template <class T>
  void LoadFromStreamingAssets(const Object* owner, From from, std::filesystem::path file, Decoder<T> decode,
                               std::function<void(T)> callback) const {
    const auto result = std::make_shared<T>();
    Shared<Workers>().Run(
        owner,
        [result, from, file = std::move(file), decode = std::move(decode)](std::stop_token) {
          auto bytes = from == From::Cache ? ReadOwnFile(file) : ReadFile(file);
          if (bytes) *result = decode(std::move(*bytes));
        },
        [result, callback = std::move(callback)] { callback(std::move(*result)); });
  }
};

}  // namespace lanefall::inline resources
