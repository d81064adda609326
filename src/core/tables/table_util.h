#pragma once

#include "core/en_us.h"
#include "core/util/strings.h"

// Lists that a text cell holds with '|' between their parts.
namespace lanefall::inline core::TableUtil {

inline std::vector<std::string> StringArray(std::string_view text) { return Strings::Split(text, '|'); }

// A part that is not an integer gives 0.
inline std::vector<int> IntArray(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : StringArray(text)) numbers.push_back(EnUs::ParseInt(part).value_or(0));
  return numbers;
}

}  // namespace lanefall::inline core::TableUtil
