#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace lanefall::inline engine {

// A small seeded generator that gives the same numbers on every machine. The game's is Shared<Random>();
// decoration, and work on another thread, keep one of their own.
class Random {
 public:
  // Seeded by the host.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t Next();

  // From 0 up to, but not including, 1.
  float Value();
  // From `min` up to, but not including, `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

  // One of `items`, which must not be empty.
  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace lanefall::inline engine
