#pragma once

#include "engine/base/registry.h"
#include "engine/storage/preferences.h"

// Values kept directly in the stored settings, past the records' caches and events.
namespace lanefall::inline core::GameSaveData {

inline void SetCustomData(std::string_view flag, Preferences::Value value) {
  Shared<Preferences>().Set(flag, std::move(value));
}
inline std::string GetCustomDataString(std::string_view flag) {
  return Shared<Preferences>().GetString(flag);
}
inline int GetCustomDataInt(std::string_view flag) { return Shared<Preferences>().GetInt(flag); }
inline float GetCustomDataFloat(std::string_view flag) { return Shared<Preferences>().GetFloat(flag); }

}  // namespace lanefall::inline core::GameSaveData
