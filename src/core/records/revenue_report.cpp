#include "core/const.h"
#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"

namespace lanefall::inline core {
namespace {

// The steps are taken from the last of a country's thresholds to the first: top 50 %, and on to top 10 %.
constexpr int kFirstStep = 4;

}  // namespace

double RecordDataMgr::PlayerRevenue() {
  const std::string total = GetRecordDataForDayStr(RecordKey::kAdPlayerRevenue);
  if (total.empty()) SetRecordDataInt(RecordKey::kRevenueStep, kFirstStep);
  return ParseRevenue(total);
}

void RecordDataMgr::SetPlayerRevenue(double total) {
  // The total serves only the report, so it is not kept once there is nothing left to report.
  const int step = GetRecordDataInt(RecordKey::kRevenueStep);
  if (step < 0) return;
  const std::string country = GetRecordDataStr(RecordKey::kGamePlayCountry);
  LogInfo("Country: {}", country);
  const auto thresholds = Const::AdLTV_OneDay_Top_Dic().find(country);
  if (thresholds == Const::AdLTV_OneDay_Top_Dic().end() || step >= std::ssize(thresholds->second)) return;

  const double threshold = thresholds->second[step];
  LogInfo("收益上报allRevenue:{}", total);
  LogInfo("收益上报percent:{}", threshold);
  SetRecordDataForDayStr(RecordKey::kAdPlayerRevenue, EnUs::Number(total));
  if (total < threshold) return;

  const std::string event = fmt::format("AdLTV_OneDay_Top{}Percent", step * 10 + 10);
  LogInfo("收益上报properties {}", event);
  SetRecordDataInt(RecordKey::kRevenueStep, step - 1);
  OnRevenueStep(event, total);
}

}  // namespace lanefall::inline core
