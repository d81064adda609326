#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/tween/ease.h"

namespace lanefall::inline engine {

// A value that changes with time, and holds before its first key and after its last.
// In templates "time:value time:value …", in order of time.
template <class T>
struct Keyframes {
  struct Key {
    float time = 0;
    T value{};
  };

  // Never empty.
  std::vector<Key> keys{Key{}};

  static Keyframes Constant(T value) { return {{{0, value}}}; }

  float Length() const { return keys.back().time; }

  T At(float time, Ease ease = Ease::Linear) const {
    const auto next = Next(time);
    if (next == keys.begin() || next == keys.end()) return Held(time);
    const Key& last = next[-1];
    return Lerp(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
  }
  // Without blending: the value of the last key that has passed.
  T Held(float time) const { return std::max(Next(time), keys.begin() + 1)[-1].value; }

 private:
  auto Next(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

template <class T>
bool ParseField(std::string_view text, Keyframes<T>& frames) {
  using Key = typename Keyframes<T>::Key;
  std::vector<Key> keys;
  for (const std::string_view word : SplitWords(text)) {
    const std::size_t colon = word.find(':');
    Key& key = keys.emplace_back();
    if (colon == word.npos || !ParseField(word.substr(0, colon), key.time) ||
        !ParseField(word.substr(colon + 1), key.value))
      return false;
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) return false;
  frames.keys = std::move(keys);
  return true;
}

}  // namespace lanefall::inline engine
