#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "platform/settings.h"

namespace lanefall::inline platform {
namespace {

// The TOML reader checks its own state with assertions, and a few malformed headers ([|, [.], a [ that ends
// its line) reach one of them. Such a check must end in an error of the file, never in an abort, whatever the
// build: the assertions stay on in this file and throw this.
struct ReaderFault : std::logic_error {
  using std::logic_error::logic_error;
};

[[noreturn]] void FailInReader(const char* check) { throw ReaderFault(check); }

}  // namespace
}  // namespace lanefall::inline platform

#pragma push_macro("NDEBUG")
#undef NDEBUG
#define TOML_ASSERT(check) ((check) ? static_cast<void>(0) : ::lanefall::platform::FailInReader(#check))
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")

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

// The reader reads from the start, so the first line whose end brings the fault about is where it lies.
std::size_t LineOfFault(std::string_view text) {
  std::size_t line = 1;
  for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1), ++line) {
    try {
      static_cast<void>(toml::parse(text.substr(0, end + 1)));
    } catch (const ReaderFault&) {
      return line;
    } catch (const toml::parse_error&) {
    }
  }
  return line;
}

}  // namespace

void Settings::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw SettingError(fmt::format("{}: cannot be read", file.string()));
  ReadText(*text, file.string());
}

void Settings::ReadText(std::string_view text, std::string_view source) {
  try {
    Apply(toml::parse(text), "", *this);
  } catch (const toml::parse_error& error) {
    throw SettingError(fmt::format("{}:{}: {}", source, error.source().begin.line, error.description()));
  } catch (const ReaderFault&) {
    throw SettingError(fmt::format("{}:{}: this line cannot be read as TOML", source, LineOfFault(text)));
  } catch (const SettingError& error) {
    throw SettingError(fmt::format("{}: {}", source, error.what()));
  }
}

}  // namespace lanefall::inline platform
