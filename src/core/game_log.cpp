/*
 * Passes the game's messages to the engine's log when their level reaches a threshold kept in one
 * shared `LogSettings`. The formatting `Write` tests the threshold before it formats, then hands
 * the finished text to the plain `Write`, which tests again and picks the engine's severity.
 */
#include "core/game_log.h"

#include "engine/base/log.h"
#include "engine/base/registry.h"

namespace lanefall::inline core {
namespace {

struct LogSettings {
  EDebugLevel level = EDebugLevel::All;
};

}  // namespace

EDebugLevel GameLog::DebugLevel() {
  const auto* settings = FindShared<LogSettings>();
  return settings ? settings->level : EDebugLevel::All;
}

void GameLog::SetDebugLevel(EDebugLevel level) { Shared<LogSettings>().level = level; }

void GameLog::Write(EDebugLevel level, std::string_view message) {
  // With the level at `Warn` (3), an `Info` message (2) stops here and an `Error` (4) goes on.
  if (level < DebugLevel()) return;
  switch (level) {
    case EDebugLevel::Debug:
      return LogInfo("[DEBUG]--{}", message);
    case EDebugLevel::Info:
      return LogInfo("[INFO]--{}", message);
    case EDebugLevel::Warn:
      return LogWarning("[WARN]--{}", message);
    default:
      return LogError("[ERROR]--{}", message);
  }
}

void GameLog::FileError(std::string_view file, std::string_view message) {
  LogError("[ERROR]--{}: {}", file, message);
}

void GameLog::Write(EDebugLevel level, fmt::string_view format, fmt::format_args arguments) {
  if (level >= DebugLevel()) Write(level, fmt::vformat(format, arguments));
}

}  // namespace lanefall::inline core
