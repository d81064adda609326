#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanefall::inline core::Strings {

// The parts between the separators, empty ones included. An empty text has no parts.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator = {});
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// These three know only ASCII letters: they are for codes and file names, not for what the player reads.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lanefall::inline core::Strings
