#pragma once

#include <initializer_list>

#include "engine/base/random.h"

namespace lanefall::monkey {

// The monkey's own generator. Drawing from the game's would change what the game does.
class Chance : public Random {
 public:
  using Random::Random;

  bool OneIn(int count) { return Range(0, count) == 0; }

  // A choice that is listed twice is twice as likely.
  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Range(0, static_cast<int>(choices.size()))];
  }

  // One of `items`, which must not be empty, as likely as its `weight`.
  template <class Items>
  auto& Weighted(Items& items) {
    float total = 0;
    for (const auto& item : items) total += item.weight;
    float left = Range(0.0f, total);
    for (auto& item : items) {
      if ((left -= item.weight) < 0) return item;
    }
    return *std::begin(items);
  }
};

}  // namespace lanefall::monkey
