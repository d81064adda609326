#include <sstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/storage/files.h"
#include "platform/settings.h"

namespace lanefall::inline platform {
namespace {

// A number, a date or a truth value is handed on as it would be written after `--set`.
std::string TextOf(const toml::node& value) {
  if (value.is_string()) return value.as_string()->get();
  std::ostringstream text;
  value.visit([&](const auto& typed) { text << typed; });
  return text.str();
}

void Apply(const toml::table& table, const std::string& prefix, Settings& settings) {
  for (const auto& [name, value] : table) {
    const std::string key = prefix + std::string(name.str());
    if (value.is_table()) {
      Apply(*value.as_table(), key + '.', settings);
    } else {
      settings.Set(key, TextOf(value));
    }
  }
}

}  // namespace

void Settings::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw SettingError(fmt::format("{}: cannot be read", file.string()));
  try {
    Apply(toml::parse(*text), "", *this);
  } catch (const toml::parse_error& error) {
    throw SettingError(
        fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
  } catch (const SettingError& error) {
    throw SettingError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace lanefall::inline platform
