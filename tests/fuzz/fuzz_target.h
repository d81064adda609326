#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target shares. libFuzzer calls `LLVMFuzzerTestOneInput` with each input; the target returns
// 0, and a broken promise of the code under test ends the run through `Require`, which libFuzzer reports with
// the input that broke it.
namespace lanefall::fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

}  // namespace lanefall::fuzz
