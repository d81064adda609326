#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace lanefall::inline engine {

enum class Severity { Info, Warning, Error };

struct LogLine {
  Severity severity;
  std::string text;
};

// The engine log. Warnings and errors go to standard error; info lines too when LANEFALL_VERBOSE is set.
// Any thread may write.
void WriteLog(Severity severity, std::string text);

// The last few hundred lines of every severity, oldest first, for the in-game console.
std::vector<LogLine> RecentLog();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lanefall::inline engine
