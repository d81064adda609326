#include "core/tables/table_manager.h"

#include "core/game_log.h"

namespace lanefall::inline core {

void LogUnreadableTable(std::string_view name) { GameLog::Error("Table paser err: {} is null.", name); }

}  // namespace lanefall::inline core
