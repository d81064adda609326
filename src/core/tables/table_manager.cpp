/*
 * Gives the table managers their fallback texts and their log lines. When the present text fails,
 * `LastGoodCopy` asks `GoodTable` first and `ShippedTable` second.
 */
#include "core/tables/table_manager.h"

#include "core/game_log.h"
#include "core/ports.h"
#include "engine/base/registry.h"

namespace lanefall::inline core {

void LogUnreadableTable(std::string_view name) {
  GameLog::FileError(name, "Table paser err: {} is null.", name);
}

void KeepGoodTable(std::string_view name) {
  if (auto* source = FindShared<TextSource>()) source->KeepGoodText(name);
}

// Null without a `TextSource` or a kept copy. A text returned here may still fail to parse, and
// then the shipped one is tried.
const std::string* GoodTable(std::string_view name) {
  auto* source = FindShared<TextSource>();
  const std::string* good = source ? source->LoadGoodText(name) : nullptr;
  if (good) GameLog::FileError(name, "the last good copy on the device is read in its place");
  return good;
}

const std::string* ShippedTable(std::string_view name) {
  auto* source = FindShared<TextSource>();
  const std::string* shipped = source ? source->LoadShippedText(name) : nullptr;
  if (shipped) GameLog::FileError(name, "the table as it shipped with the game is read in its place");
  return shipped;
}

}  // namespace lanefall::inline core
