/*
 * Reads config entries by number, as a number, a text or a list. The free functions go through
 * LoadedEntries, so before the configuration is loaded they give 0 or empty and do not create the
 * manager. ConfigIntList builds on ConfigList, which splits the text from ConfigText.
 */
#include "core/tables/global_data.h"

#include "core/en_us.h"
#include "core/util/strings.h"
namespace lanefall::inline core {
namespace {

// Null until the configuration is loaded: a manager made before that would stay empty for the whole run.
const GlobalDataManager* LoadedEntries() {
  return Launch::Instance().isConfigFinish ? &GlobalDataManager::Instance() : nullptr;
}

}  // namespace

void GlobalData::Describe(Columns& columns) {
  columns.Add("Index", Index)
      .Add("GlobalKey", GlobalKey)
      .Add("Value", Value)
      .Add("ValueList", ValueList)
      .Add("StringValue", StringValue);
}

float GlobalDataManager::GetConfigValue(int key) const {
  const auto debug = debugValue_.find(key);
  // A stored 0 counts as no override and falls through to the table, so an entry cannot be forced
  // to 0 this way.
  if (debug != debugValue_.end() && debug->second != 0) return debug->second;
  const GlobalData* row = GetItem(key);
  return row ? row->Value : 0;
}

float ConfigValue(int entry) {
  const GlobalDataManager* entries = LoadedEntries();
  return entries ? entries->GetConfigValue(entry) : 0;
}

// The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
int ConfigInt(int entry) { return static_cast<int>(ConfigValue(entry)); }

std::string ConfigText(int entry) {
  const GlobalDataManager* entries = LoadedEntries();
  const GlobalData* row = entries ? entries->GetItem(entry) : nullptr;
  return row ? row->StringValue : "";
}

std::vector<std::string> ConfigList(int entry) { return Strings::Split(ConfigText(entry), '/'); }

std::vector<int> ConfigIntList(int entry) {
  std::vector<int> numbers;
  for (const std::string& part : ConfigList(entry)) {
    // Other parts are dropped without a gap, so "12/x/7" gives 12 and 7, and later numbers move
    // up.
    if (const auto number = EnUs::ParseInt(part)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace lanefall::inline core
