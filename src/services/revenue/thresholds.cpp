/*
 * Fills the shared table of revenue thresholds by country from the stored copy or, failing that,
 * from the file in the package, and then requests a newer one from the web. All three sources pass
 * through `Adopt`, which replaces the table and the stored copy only after the whole text has been
 * accepted, so a refused one leaves both as they were.
 */
#include "services/revenue/thresholds.h"

#include <nlohmann/json.hpp>

#include "core/records/record_keys.h"
#include "engine/base/log.h"
#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/addresses.h"
#include "platform/folders.h"

namespace lanefall::inline services {
namespace {

constexpr std::size_t kStepCount = 5;
constexpr auto kBuiltInFile = "Configs/Vozezu.json";

bool Adopt(std::string_view json) {
  auto thresholds = ParseRevenueThresholds(json);
  if (!thresholds) return false;
  Const::AdLTV_OneDay_Top_Dic() = std::move(*thresholds);
  // Keeps the text itself, so the next start parses and checks it again like any other source.
  Shared<Preferences>().SetString(RecordKey::kRevenueThresholds, json);
  return true;
}

// The first number outside the file's strings that has no decimal point; empty if there is none. The reader
// does not keep how a number was written, so this looks at the text itself.
std::string_view NumberWithoutPoint(std::string_view json) {
  // Digits within strings, such as those in a country's key, must not count. For {"A1":[0.5,2]}
  // the 1 is skipped, 0.5 passes and "2" is returned. An exponent is no substitute for the point:
  // "1e5" is returned too.
  bool inString = false;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++at;
      if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t end = json.find_first_not_of("0123456789+-.eE", at);
      const std::string_view number = json.substr(at, end - at);
      if (number.find('.') == std::string_view::npos) return number;
      // Stops on the number's last character, as the loop's own step moves past it.
      at += number.size() - 1;
    }
  }
  return {};
}

// The parsed file as the map of countries; any other shape throws, with the reason.
Const::RevenueThresholds ToDouble(const nlohmann::json& value) {
  // An empty object is refused as well, so a table without countries never replaces a filled one.
  if (!value.is_object() || value.empty()) throw std::invalid_argument("not an object of countries");
  Const::RevenueThresholds thresholds;
  for (const auto& [country, steps] : value.items()) {
    if (!steps.is_array() || steps.size() != kStepCount)
      throw std::invalid_argument(fmt::format("{} has no list of {} numbers", country, kStepCount));
    for (const auto& step : steps) {
      // The parser's float type excludes integers as well as strings and null.
      if (!step.is_number_float())
        throw std::invalid_argument(fmt::format("{} has a step that is no number", country));
      thresholds[country].push_back(step.get<double>());
    }
  }
  return thresholds;
}

}  // namespace

std::optional<Const::RevenueThresholds> ParseRevenueThresholds(std::string_view json) {
  // Nothing stored yet is no fault of the file.
  if (json.empty()) return std::nullopt;
  try {
    if (const std::string_view number = NumberWithoutPoint(json); !number.empty())
      throw std::invalid_argument(fmt::format("{} is written without a decimal point", number));
    return ToDouble(nlohmann::json::parse(json));
  } catch (const std::exception& error) {
    LogWarning("Revenue thresholds refused: {}", error.what());
    return std::nullopt;
  }
}

void LoadRevenueThresholds(const Object* owner) {
  // The package's file is read only if the stored copy is refused. A file that cannot be read
  // becomes an empty text, which `Adopt` turns down, so both cases end in the same report. The web
  // request starts either way.
  if (!Adopt(Shared<Preferences>().GetString(RecordKey::kRevenueThresholds)) &&
      !Adopt(ReadFile(Shared<Folders>().package / kBuiltInFile).value_or("")))
    ReportProblem("missing or invalid file", kBuiltInFile);
  StartUpdateRevenueJson(owner);
}

void StartUpdateRevenueJson(const Object* owner) {
  Shared<Web>().Fetch(owner, Shared<Addresses>().thresholds, [](const WebRequest& answer) {
    // A request that fails is passed over without a log line here; the warning is for an answer
    // that arrived but was refused.
    if (answer.Succeeded() && !Adopt(answer.Body()))
      LogWarning("Error getting response {}: not a valid thresholds file", answer.Url());
  });
}

}  // namespace lanefall::inline services
