// A settings file of any text: it is taken, or refused with a `SettingError`; nothing else may come of it.
#include "fuzz/fuzz_target.h"
#include "platform/settings.h"

using namespace lanefall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  try {
    settings.ReadText(fuzz::TextOf(data, size), "settings.toml");
  } catch (const SettingError& error) {
    fuzz::Require(std::string_view(error.what()).starts_with("settings.toml"), "an error names the file");
  }
  return 0;
}
