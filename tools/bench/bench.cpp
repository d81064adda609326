/*
 * Builds the inside of a JSON object as text, one field at a time, in the order of the calls.
 */
#include "bench/bench.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace lanefall::bench {

void Report::Add(std::string_view name, double value) {
  // Keeps three decimals: 16.66667 is printed as 16.667.
  Append(name, fmt::format("{}", std::round(value * 1000) / 1000));
}

void Report::Add(std::string_view name, std::span<const int> values) {
  Append(name, fmt::format("[{}]", fmt::join(values, ", ")));
}

void Report::Append(std::string_view name, std::string_view json) {
  fields_ += fmt::format("{}\"{}\": {}", fields_.empty() ? "" : ", ", name, json);
}

}  // namespace lanefall::bench
