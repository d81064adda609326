#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

namespace lanefall::inline core {

enum class EDebugLevel { All = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Exception = 5 };

// The game's log, a filter over the engine's: a message prints when its level is at least `DebugLevel`.
// Everything prints until the start sequence raises the level. Main thread only.
//
// An error about a file is the exception: it always prints, with the file's name, since nothing else can tell
// which table, chart, song or cover of the package or the downloads is damaged.
class GameLog {
 public:
  static EDebugLevel DebugLevel();
  static void SetDebugLevel(EDebugLevel level);

  static void Debug(std::string_view message) { Write(EDebugLevel::Debug, message); }
  static void Info(std::string_view message) { Write(EDebugLevel::Info, message); }
  static void Warn(std::string_view message) { Write(EDebugLevel::Warn, message); }
  static void Error(std::string_view message) { Write(EDebugLevel::Error, message); }
  static void FileError(std::string_view file, std::string_view message);
  template <class First, class... Rest>
  static void FileError(std::string_view file, fmt::format_string<const First&, const Rest&...> format,
                        const First& first, const Rest&... rest) {
    FileError(file, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  // No level prints exceptions; those that matter go to `ReportCurrentException`.
  static void Exception(const std::exception&) {}

  // These format only a message that will print.
  template <class First, class... Rest>
  static void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) {
    Write(EDebugLevel::Debug, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
                   const Rest&... rest) {
    Write(EDebugLevel::Info, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first,
                   const Rest&... rest) {
    Write(EDebugLevel::Warn, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) {
    Write(EDebugLevel::Error, format, fmt::make_format_args(first, rest...));
  }

 private:
  static void Write(EDebugLevel level, std::string_view message);
  static void Write(EDebugLevel level, fmt::string_view format, fmt::format_args arguments);
};

}  // namespace lanefall::inline core
