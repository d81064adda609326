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
  Shared<Preferences>().SetString(RecordKey::kRevenueThresholds, json);
  return true;
}

}  // namespace

std::optional<Const::RevenueThresholds> ParseRevenueThresholds(std::string_view json) {
  const auto file = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object() || file.empty()) return std::nullopt;

  Const::RevenueThresholds thresholds;
  for (const auto& [country, steps] : file.items()) {
    if (!steps.is_array() || steps.size() != kStepCount) return std::nullopt;
    for (const auto& step : steps) {
      if (!step.is_number_float()) return std::nullopt;
      thresholds[country].push_back(step.get<double>());
    }
  }
  return thresholds;
}

void LoadRevenueThresholds(const Object* owner) {
  if (!Adopt(Shared<Preferences>().GetString(RecordKey::kRevenueThresholds)) &&
      !Adopt(ReadFile(Shared<Folders>().package / kBuiltInFile).value_or("")))
    ReportProblem("missing or invalid file", kBuiltInFile);

  Shared<Web>().Fetch(owner, Shared<Addresses>().thresholds, [](const WebRequest& answer) {
    if (answer.Succeeded() && !Adopt(answer.Body()))
      LogWarning("Error getting response {}: not a valid thresholds file", answer.Url());
  });
}

}  // namespace lanefall::inline services
