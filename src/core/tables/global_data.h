#pragma once

#include <string>
#include <vector>

#include "core/tables/config_entries.h"
#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A config entry: a number, a text or both.
struct GlobalData {
  int Index = 0;
  std::string GlobalKey;  // a label for people
  float Value = 0;
  std::vector<float> ValueList;
  std::string StringValue;  // lists are separated by '/'

  int Key() const { return Index; }
  void Describe(Columns& columns);
};

class GlobalDataManager : public TableManager<GlobalData, GlobalDataManager> {
 public:
  static std::string TableName() { return "Tables/GlobalData"; }

  // The entry's override, else its number, else 0.
  float GetConfigValue(int key) const;
  // Overrides an entry's number for this run, for debugging. 0 takes the override away.
  void SetConfingValue(int key, float value) { debugValue_[key] = value; }

 private:
  std::map<int, float> debugValue_;
};

// The short ways to read an entry, as in ConfigValue(ConfigEntry::kReviveSeconds). A missing one is 0 or
// empty.
float ConfigValue(int entry);
// The whole part of the number.
int ConfigInt(int entry);
std::string ConfigText(int entry);
std::vector<std::string> ConfigList(int entry);
// The parts of the list that are integers.
std::vector<int> ConfigIntList(int entry);

}  // namespace lanefall::inline core
