#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace lanefall::inline core {

// The members of the optional built-in file Json/Config.json.
class JsonMgr : public Singleton<JsonMgr> {
 public:
  // The member as JSON text, read once; nothing when the file or the member is missing.
  std::optional<std::string> getConfigJson(const std::string& key);

 private:
  std::map<std::string, std::string> members_;
};

}  // namespace lanefall::inline core
