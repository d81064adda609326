// The record of an imported song, as a damaged save may hold it: one that reads writes out as one that reads
// back the same.
#include "analysis/import/diy_data.h"
#include "engine/base/registry.h"
#include "fuzz/fuzz_target.h"

using namespace lanefall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Registry registry;
  const auto record = DIYData::FromJson(fuzz::TextOf(data, size));
  if (!record) return 0;
  const std::string written = record->ToJson();
  const auto again = DIYData::FromJson(written);
  fuzz::Require(again && again->ToJson() == written, "a song's record reads back as it was written");
  return 0;
}
