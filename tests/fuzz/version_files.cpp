// The version files, as a server or a damaged cache may give them: what is read writes out as a text that
// reads back the same, and a device's record takes any list that reads.
#include "engine/base/registry.h"
#include "fuzz/fuzz_target.h"
#include "resources/version/ver_info.h"
#include "resources/version/version_text.h"

using namespace lanefall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Registry registry;
  const std::string_view text = fuzz::TextOf(data, size);
  if (const auto index = GroupIndex::Parse(text)) {
    const std::string written = index->ToText();
    const auto again = GroupIndex::Parse(written);
    fuzz::Require(again && again->ToText() == written, "a group index reads back as it was written");
  }
  for (const auto format : {FileList::Format::Published, FileList::Format::Cached}) {
    const auto list = FileList::Parse(text, format);
    if (!list) continue;
    const std::string written = list->ToText(format);
    const auto again = FileList::Parse(written, format);
    fuzz::Require(again && again->ToText(format) == written, "a file list reads back as it was written");
    VerInfo record;
    record.Read(*list, format);
    static_cast<void>(record.CacheText());
  }
  return 0;
}
