/*
 * Looks up one member of the built-in config and keeps its text by key. Only found members are
 * kept, so a missing one reads the file and logs an error on each call.
 */
#include "core/util/json_mgr.h"

#include <nlohmann/json.hpp>

#include "core/game_log.h"
#include "core/util/file_utility.h"
#include "engine/storage/files.h"

namespace lanefall::inline core {

std::optional<std::string> JsonMgr::getConfigJson(const std::string& key) {
  if (members_.contains(key)) return members_[key];

  const std::string text = ReadFile(FileUtility::GetStreamingAssetsFilePath("Json/Config.json")).value_or("");
  // Broken or empty text yields a discarded value instead of an exception, and contains is false
  // for it.
  const auto config = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (config.contains(key)) return members_[key] = config[key].dump();
  GameLog::Error("加载Config json错误，key = {}", key);
  return {};
}

}  // namespace lanefall::inline core
